// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Dialog/DialogFixture.h"

#include <filesystem>
#include <fstream>

namespace {

using DialogAsset = DialogFixture;

// No scene is built here: the fixture's constructor has already pointed the resources at the test
// asset directory, so Load alone is enough.
TEST_F(DialogAsset, TheStartDialogIsARunnerAndItsDroneAtTheStartOfTheStreet) {
    const auto start = Dialog::Load(engine.resources(), "Dialogs/Start");
    EXPECT_EQ(log.WarningCount(), 0);
    EXPECT_EQ(start->dialogName, "Start");
    EXPECT_EQ(start->startingDelay, 1);
    EXPECT_EQ(start->firstActor, "Player");
    EXPECT_EQ(start->secondActor, "Dron");
    // Counts the turns the order gives a speaker. They must match that speaker's words exactly,
    // since a spare line would go unspoken and a spare turn would be skipped with a warning.
    const auto given = [&](int who) { return std::count(start->order.begin(), start->order.end(), who); };
    EXPECT_GE(given(1) + given(2), 3);
    EXPECT_LE(given(1) + given(2), 4);
    EXPECT_EQ(given(1), static_cast<long>(start->firstActorWords.size()));
    EXPECT_EQ(given(2), static_cast<long>(start->secondActorWords.size()));
}

// A field left out is not damage: Parse fills it in silently, unlike a field of the wrong type,
// which warns.
TEST_F(DialogAsset, MissingFieldsTakeTheirDefaults) {
    const auto dialog =
        Dialog::Parse(R"({"order": [1], "firstActor": "Player", "firstActorWords": ["go"]})", "Bare");
    EXPECT_EQ(log.WarningCount(), 0);
    EXPECT_EQ(dialog->dialogName, "Bare") << "named after its path";
    EXPECT_EQ(dialog->startingDelay, 0);
    EXPECT_EQ(dialog->secondActor, Dialog::kNoActor);
    EXPECT_EQ(dialog->order, std::vector<int>{1});
    EXPECT_TRUE(dialog->secondActorWords.empty());
}

// Each row holds a single fault, so exactly one warning is due. A list with one bad entry is
// dropped whole: [1, "2"] leaves the order empty, without the 1.
TEST_F(DialogAsset, ADamagedFileWarnsOnceAndSaysNothing) {
    struct Case {
        const char* text;
        const char* says;
    };
    const Case cases[] = {
        {"not json", "is not a JSON object"},
        {"[1, 2]", "is not a JSON object"},
        {"", "is not a JSON object"},
        {R"({"startingDelay": "1"})", "startingDelay needs a whole number"},
        {R"({"startingDelay": -1})", "startingDelay needs a whole number"},
        {R"({"startingDelay": 1.5})", "startingDelay needs a whole number"},
        {R"({"order": "1, 2"})", "order needs a list"},
        {R"({"order": {"1": 2}})", "order needs a list"},
        {R"({"order": [1, "2"]})", "order holds something that is not a whole number"},
        {R"({"firstActor": 5})", "firstActor needs a string"},
        {R"({"dialogName": ["Start"]})", "dialogName needs a string"},
        {R"({"firstActorWords": "hello"})", "firstActorWords needs a list of lines"},
        {R"({"secondActorWords": ["hi", 2]})", "secondActorWords holds something that is not a line"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Warnings add up in the log, so it is emptied to make the count below belong to this row
        // alone.
        log.Clear();
        const auto dialog = Dialog::Parse(c.text, "Dialogs/Broken");
        ASSERT_TRUE(dialog);
        EXPECT_EQ(log.WarningCount(), 1);
        EXPECT_TRUE(log.Contains("Dialog Dialogs/Broken ")) << "the warning names the file";
        EXPECT_TRUE(log.Contains(c.says));
        EXPECT_EQ(dialog->dialogName, "Dialogs/Broken");
        EXPECT_EQ(dialog->startingDelay, 0);
        EXPECT_TRUE(dialog->order.empty());
        EXPECT_TRUE(dialog->firstActorWords.empty());
        EXPECT_TRUE(dialog->secondActorWords.empty());
        EXPECT_EQ(dialog->firstActor, Dialog::kNoActor);
    }
}

TEST_F(DialogAsset, AMissingOrDamagedFileOnDiskGivesADialogThatSaysNothing) {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "laserline-dialog-test";
    std::filesystem::create_directories(root / "Resources/Dialogs");
    // The stream is a temporary, closed at the end of this statement, so the text is written out
    // before Load reads it.
    std::ofstream(root / "Resources/Dialogs/Broken.json") << R"({"order": 12})";
    // Replaces the root the fixture set; "Dialogs/Broken" now resolves to
    // Resources/Dialogs/Broken.json under it.
    engine.resources().SetAssetRoot(root.string());

    const auto missing = Dialog::Load(engine.resources(), "Dialogs/Nowhere");
    // The result is dropped on purpose: this second request only shows that the same missing path
    // does not warn again.
    Dialog::Load(engine.resources(), "Dialogs/Nowhere");
    EXPECT_EQ(log.Count("Missing dialog resource \"Dialogs/Nowhere\""), 1) << "one warning, however often";
    EXPECT_TRUE(missing->order.empty());

    const auto broken = Dialog::Load(engine.resources(), "Dialogs/Broken");
    EXPECT_TRUE(log.Contains("Dialog Dialogs/Broken is damaged: order needs a list"));
    EXPECT_TRUE(broken->order.empty());
    std::filesystem::remove_all(root);
}

// The empty array parses to a dialog with no delay and no order. It must still reach its end, or
// the pause would never be lifted.
TEST_F(DialogAsset, ADialogThatSaysNothingOnlyHoldsTheRunForAFrame) {
    Build();
    game->isPause = false;
    const auto broken = Dialog::Parse("[]", "Dialogs/Broken");
    text->ShowText(broken.get());
    Frames(1);
    EXPECT_FALSE(text->isShowing());
    EXPECT_FALSE(game->isPause);
}

} // namespace
