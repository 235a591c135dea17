// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ui/Catalogue.h"
#include "engine/ui/UiSystem.h"
#include "game/Dialog/DialogFixture.h"
#include "support/MoFile.h"

#include <algorithm>
#include <functional>

namespace {

// Every test starts from a built scene with an empty log. A test that damages the scene calls
// Build again for a fresh one.
class PlayingADialog : public DialogFixture {
protected:
    void SetUp() override { Build(); }
};

// A stretch lasts its seconds to within a frame (the wait ends in the first frame past it).
void ExpectSeconds(int frames, float seconds) {
    // The spare 0.01 keeps rounding in the float product from failing a wait that is exactly one
    // frame off: for 1 s, 59 to 61 frames pass.
    EXPECT_NEAR(frames, seconds * 60, 1.01) << frames << " frames";
}

// The lines shown, in order, and how long the run stood still in all.
struct Played {
    std::vector<std::string> lines;
    int pausedFrames = 0;
};

// Folds Watch's stretches into the lines and the total pause, checking each line's length on the
// way. Watch joins neighbouring frames that show the same text, so two equal lines in a row would
// read as one stretch of double length and fail; the dialogs here give neighbouring lines
// different words.
Played Summary(const std::vector<DialogFixture::Stretch>& seen) {
    Played played;
    for (const auto& s : seen) {
        if (!s.shown.empty()) {
            played.lines.push_back(s.shown);
            EXPECT_NE(s.shown, "many") << "one cloud at a time";
            ExpectSeconds(s.frames, TextService::kLineSeconds);
        }
        // Counts silent stretches too, so the starting delay is part of the total.
        if (s.paused) played.pausedFrames += s.frames;
    }
    return played;
}

// Each speaker's words are used up separately: in the order 1, 2, 1 the last turn takes the
// Runner's second line. The dialog lasts 1 s of delay and 3 s of lines, so the 300 frames watched
// leave about a second to see the run go on.
TEST_F(PlayingADialog, EachLineOfTheOrderShowsInItsSpeakersCloudForASecond) {
    game->isPause = false;
    const Dialog talk = Talk({1, 2, 1}, {"first one", "first two"}, {"second one"});
    text->ShowText(&talk);
    EXPECT_TRUE(game->isPause);
    const auto seen = Watch(300);
    // Fatal, because the checks below index up to seen[4]; the exact count is checked at the end.
    ASSERT_GE(seen.size(), 5u);
    EXPECT_EQ(seen[0].shown, "");
    ExpectSeconds(seen[0].frames, 1);
    EXPECT_EQ(seen[1].shown, "Runner: first one");
    EXPECT_EQ(seen[2].shown, "Drone: second one");
    EXPECT_EQ(seen[3].shown, "Runner: first two");
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(seen[static_cast<size_t>(i)].paused) << i;
    EXPECT_EQ(seen[4].shown, "");
    EXPECT_FALSE(seen[4].paused) << "the run goes on after the last line";
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_FALSE(text->isShowing());
    EXPECT_EQ(log.WarningCount(), 0);
}

// Turns that are not spoken must cost no time. In the first row only the 1 and the 2 speak, so the
// pause is 1 s of delay plus two lines, 3 s or 180 frames, although the order has six entries.
TEST_F(PlayingADialog, OnlyTheSpokenLinesAndTheDelayHoldTheRun) {
    struct Case {
        const char* what;
        Dialog dialog;
        std::vector<std::string> lines;
        float seconds;
    };
    const Case cases[] = {
        {"values other than 1 and 2 pass at once",
         Talk({0, 1, 3, -1, 2, 7}, {"a"}, {"b"}),
         {"Runner: a", "Drone: b"},
         3},
        {"a second speaker \"0\" with only 1s", Talk({1, 1}, {"a", "b"}), {"Runner: a", "Runner: b"}, 3},
        {"an empty order waits the delay alone", Talk({}, {"a"}, {"b"}, 2), {}, 2},
        {"no delay and nothing to say", Talk({}, {}, {}, 0), {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game->isPause = false;
        text->ShowText(&c.dialog);
        const Played played = Summary(Watch(400));
        EXPECT_EQ(played.lines, c.lines);
        // A delay of 0 still ends in the next frame.
        EXPECT_NEAR(played.pausedFrames, std::max(c.seconds * 60, 1.0f), 2.01);
        EXPECT_FALSE(game->isPause);
        EXPECT_EQ(log.WarningCount(), 0);
    }
}

// ShowText pauses the run in either case, so only the value after the end tells whether the
// earlier state was kept. The dialog takes 2 s, and 150 frames are 2.5 s.
TEST_F(PlayingADialog, TheRunsPauseIsPutBackAsTheDialogFoundIt) {
    for (const bool pausedBefore : {false, true}) {
        SCOPED_TRACE(pausedBefore ? "paused before" : "running before");
        game->isPause = pausedBefore;
        const Dialog talk = Talk({1}, {"a"});
        text->ShowText(&talk);
        EXPECT_TRUE(game->isPause);
        Frames(150);
        EXPECT_FALSE(text->isShowing());
        EXPECT_EQ(game->isPause, pausedBefore);
    }
}

// The pause menu opened during a dialog used to be left standing over a run the dialog's end set going.
TEST_F(PlayingADialog, ARunPausedByTheMenuDuringADialogStaysPausedAfterIt) {
    engine::GameObject& pauseMenu = engine.scene().CreateObject("GameMenu");
    game->menu = &pauseMenu;
    game->isPause = false;
    const Dialog talk = Talk({1}, {"a"});
    text->ShowText(&talk);
    // Half a second in, the dialog is still in its 1 s delay, so the menu comes up while the
    // dialog holds the pause.
    Frames(30);
    pauseMenu.SetActive(true);
    Frames(150);
    EXPECT_FALSE(text->isShowing());
    // The dialog found the run going, so putting back what it found would resume it; the open menu
    // has to win over that.
    EXPECT_TRUE(game->isPause) << "the run waits for the menu's Continue";
    pauseMenu.SetActive(false); // the menu's Continue
    game->isPause = false;
    text->ShowText(&talk);
    Frames(150);
    EXPECT_FALSE(game->isPause) << "with the menu gone the run goes on as before";
}

// Both checks come straight after the call, with no frame between: the service must turn the
// dialog down before it takes the pause, not take it and give it back later.
TEST_F(PlayingADialog, AServiceSwitchedOffDoesNotHoldTheRun) {
    game->isPause = false;
    text->gameObject().SetActive(false);
    const Dialog talk = Talk({1}, {"a"});
    text->ShowText(&talk);
    EXPECT_FALSE(text->isShowing());
    EXPECT_FALSE(game->isPause);
}

TEST_F(PlayingADialog, AMissingSpeakerIsNamedOnceAndTheOtherStillSpeaks) {
    struct Case {
        const char* what;
        std::function<void(engine::Scene&)> damage;
        const char* says;
    };
    const Case cases[] = {
        {"no object of that name", [](engine::Scene& s) { s.Find("Drone")->SetName("Drone gone"); },
         "no second speaker \"Drone\" in the scene"},
        {"not a unit",
         [](engine::Scene& s) {
             // The real Drone is renamed first, so the name leads to the new bare object, which
             // has no unit component.
             s.Find("Drone")->SetName("Drone unit");
             s.CreateObject("Drone");
         },
         "\"Drone\" is not a unit"},
        {"a unit without its cloud",
         [](engine::Scene& s) { s.Find("Drone")->GetComponent<AbstractUnit>()->messegeCloud.Reset(); },
         "\"Drone\" has no speech cloud"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The damage from the last row must not carry over. Building again also refreshes the text
        // and game pointers and empties the log.
        Build();
        c.damage(engine.scene());
        game->isPause = false;
        const Dialog talk = Talk({1, 2, 1}, {"a", "b"}, {"lost"});
        text->ShowText(&talk);
        // No frame has run yet, so the missing speaker is reported when the dialog starts and not
        // when its turn comes.
        EXPECT_EQ(log.WarningCount(), 1);
        EXPECT_TRUE(log.Contains("Dialog Talk: ")) << "the warning names the dialog";
        EXPECT_TRUE(log.Contains(c.says));
        std::vector<std::string> lines;
        for (const auto& s : Watch(300)) {
            if (!s.shown.empty()) lines.push_back(s.shown);
        }
        EXPECT_EQ(lines, (std::vector<std::string>{"Runner: a", "Runner: b"}));
        EXPECT_FALSE(game->isPause);
    }
}

// A speaker short of words gets one warning for the whole dialog, not one for each lost turn: the
// first row loses two turns and still warns once.
TEST_F(PlayingADialog, LinesTheOrderGivesBeyondASpeakersWordsAreSkippedWithAWarning) {
    struct Case {
        const char* what;
        Dialog dialog;
        const char* says;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"too few lines",
         Talk({1, 2, 1, 1}, {"a"}, {"b"}),
         "\"Runner\" has 1 line(s) but the order gives them 3",
         {"Runner: a", "Drone: b"}},
        {"lines for a speaker \"0\"",
         Talk({1, 2}, {"a"}),
         "gives 1 line(s) to the second speaker, who is \"0\"",
         {"Runner: a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game->isPause = false;
        text->ShowText(&c.dialog);
        EXPECT_EQ(log.WarningCount(), 1);
        EXPECT_TRUE(log.Contains(c.says));
        const Played played = Summary(Watch(300));
        EXPECT_EQ(played.lines, c.lines);
        // Skipped turns take no time: the first row speaks two of its four turns, so the pause is
        // 1 + 2 = 3 s, or 180 frames.
        EXPECT_NEAR(played.pausedFrames, (1.0f + static_cast<float>(c.lines.size())) * 60, 2.01);
        log.Clear();
    }
}

TEST_F(PlayingADialog, ASecondDialogReplacesTheFirstAndThePauseIsPutBackOnce) {
    game->isPause = false;
    const Dialog first = Talk({1, 1}, {"old one", "old two"});
    // Its delay takes it past the moment the first would have ended and put the pause back.
    const Dialog second = Talk({2}, {}, {"new"}, 2);
    text->ShowText(&first);
    // 1.5 s in: the delay ended at frame 60 and the first line stays up until about frame 120.
    Frames(90);
    ASSERT_EQ(Shown(), "Runner: old one");
    // The first dialog left the run paused: the second must not take that as what it found.
    text->ShowText(&second);
    EXPECT_EQ(Shown(), "") << "the old line goes at once";
    // The first dialog would have ended at frame 180, which is frame 90 of this watch, while the
    // second's delay runs to about frame 120. A leftover end would lift the pause there and split
    // the first stretch, giving more than three.
    const auto seen = Watch(300);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].shown, "");
    ExpectSeconds(seen[0].frames, 2);
    EXPECT_TRUE(seen[0].paused) << "the old dialog's end does not resume the run";
    EXPECT_EQ(seen[1].shown, "Drone: new");
    ExpectSeconds(seen[1].frames, 1);
    EXPECT_TRUE(seen[1].paused);
    EXPECT_EQ(seen[2].shown, "");
    EXPECT_FALSE(seen[2].paused) << "the run resumes, as the first dialog found it";
}

TEST_F(PlayingADialog, TheStoryTellsTheDialogLineByLineWhenTraced) {
    const Dialog talk = Talk({1, 2}, {"hello"}, {"hi there"});
    text->ShowText(&talk);
    // The dialog takes 3 s, about 180 frames, so the untraced playing is over before the traced
    // one starts and does not get replaced by it.
    Frames(200);
    EXPECT_FALSE(log.Contains("says:")) << "off, nothing is told";

    GameTrace::enabled() = true;
    text->ShowText(&talk);
    Frames(200);
    std::vector<std::string> story;
    for (const std::string& line : log.texts()) {
        // Cuts at the first ": " only, which drops the prefix of the trace line and keeps the
        // later one in "Runner says: hello".
        if (line.find("game ") != std::string::npos) story.push_back(line.substr(line.find(": ") + 2));
    }
    // Compares the whole story, so an extra, missing or misplaced entry fails as well.
    EXPECT_EQ(story, (std::vector<std::string>{"dialog Talk starts", "Runner says: hello",
                                               "Drone says: hi there", "dialog Talk ends"}));
}

} // namespace

// The cloud shows the line in the player's language; the story tells it as the dialog wrote it.
TEST_F(PlayingADialog, ALineIsShownInThePlayersLanguageAndToldAsWritten) {
    auto& ui = engine.AddSystem<engine::ui::UiSystem>(engine);
    engine::ui::Catalogue german;
    std::string error;
    // The catalogue is built in memory with a single entry and must be read before it is moved
    // into the UI system. The second line of the dialog is left out of it to show that an
    // untranslated line appears as written.
    ASSERT_TRUE(german.Read(testsupport::MoFile({{"first one", "erste Zeile"}}), error)) << error;
    ui.SetLanguage("de", std::move(german));
    GameTrace::enabled() = true;
    const Dialog talk = Talk({1, 1}, {"first one", "not in the catalogue"});
    text->ShowText(&talk);
    const auto seen = Watch(200);
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen[1].shown, "Runner: erste Zeile");
    EXPECT_EQ(seen[2].shown, "Runner: not in the catalogue");
    EXPECT_TRUE(log.Contains("Runner says: first one"));
    EXPECT_FALSE(log.Contains("erste Zeile"));
}
