// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Ui/LeaderBoard.h"
#include "Code/Ui/LeaderTable.h"
#include "Code/Ui/MenuControler.h"
#include "Code/Ui/PlayerName.h"
#include "Code/Ui/ScoreScript.h"
#include "Code/Ui/SettigsControler.h"
#include "Code/World/Data.h"
#include "Code/World/Game.h"
#include "Code/World/SaveLoadSettings.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/GameFixture.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using Scores = std::vector<int32_t>;

// Makes each name from its score, 70 giving "n70", so that after a table has been sorted or
// inserted into, a name that went astray from its score can be seen.
std::vector<std::string> NamesFor(const Scores& scores) {
    std::vector<std::string> names;
    for (int32_t s : scores)
        names.push_back("n" + std::to_string(s));
    return names;
}

// A full table whose lowest score is 10: a new score needs at least 11 to get in.
Scores Ten() {
    return {100, 90, 80, 70, 60, 50, 40, 30, 20, 10};
}

// A score must be above zero, and then needs either a free row or to beat the lowest entry.
// Against the full table 11 enters and 10, a mere tie, does not; against an empty one 1 enters and
// 0 does not.
TEST(LeaderTableRules, WhichScoresQualify) {
    const struct {
        Scores table;
        int32_t score;
        bool qualifies;
    } cases[] = {
        {{}, 0, false},        {{}, 1, true},       {{}, 5000, true},       {{100, 50}, 70, true},
        {{100, 50}, 0, false}, {Ten(), 11, true},   {Ten(), 10, false},     {Ten(), 9, false},
        {Ten(), 0, false},     {Ten(), 1000, true}, {{100, 50}, -5, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LeaderTable::Qualifies(c.table, c.score), c.qualifies)
            << c.table.size() << " entries, score " << c.score;
    }
}

// The restart looked only at the lowest entry, so a table with free rows turned away a score below
// it, and the insertion dropped a score equal to the lowest although there was room.
TEST(LeaderTableRules, AScoreAboveZeroEntersWhileTheTableHasFreeRows) {
    // Covers scores below or equal to the lowest entry while rows are free. The last row has nine
    // tens, so one more 10 fills the tenth place.
    const struct {
        Scores table;
        int32_t score;
        Scores after;
    } cases[] = {
        {{100, 50}, 30, {100, 50, 30}},
        {{100, 50}, 50, {100, 50, 50}},
        {{100, 50, 30}, 1, {100, 50, 30, 1}},
        {{10, 10, 10, 10, 10, 10, 10, 10, 10}, 10, {10, 10, 10, 10, 10, 10, 10, 10, 10, 10}},
    };
    for (const auto& c : cases) {
        // Insert changes the lists it is given, so it works on copies and the table in the row
        // stays as written.
        Scores scores = c.table;
        std::vector<std::string> names = NamesFor(scores);
        // Asked before the insertion, which changes the table. The two must agree, or the form
        // could open for a score that is then not entered.
        EXPECT_TRUE(LeaderTable::Qualifies(scores, c.score)) << c.score;
        EXPECT_TRUE(LeaderTable::Insert(scores, names, c.score, "new")) << c.score;
        EXPECT_EQ(scores, c.after) << c.score;
    }
}

// Checks the order, the place of the new entry, the pairing of names and scores and which entry
// falls off the end.
TEST(LeaderTableRules, InsertionKeepsTheTableInOrderAndAtTen) {
    const struct {
        Scores table;
        int32_t score;
        Scores after;
        // A tie goes below the entries already there: 50 put into {100, 50, 30} lands in row 2,
        // under the older 50, and 100 put into the full table lands in row 1.
        int newRow; // -1: not entered
        std::string dropped;
    } cases[] = {
        {{}, 40, {40}, 0, ""},
        {{}, 0, {}, -1, ""},
        {{100, 50}, 70, {100, 70, 50}, 1, ""},
        {{100, 50}, 500, {500, 100, 50}, 0, ""},
        {{100, 50, 30}, 50, {100, 50, 50, 30}, 2, ""},
        {Ten(), 55, {100, 90, 80, 70, 60, 55, 50, 40, 30, 20}, 5, "n10"},
        {Ten(), 100, {100, 100, 90, 80, 70, 60, 50, 40, 30, 20}, 1, "n10"},
        {Ten(), 10, Ten(), -1, ""},
        {Ten(), 0, Ten(), -1, ""},
    };
    for (const auto& c : cases) {
        Scores scores = c.table;
        std::vector<std::string> names = NamesFor(scores);
        const bool entered = LeaderTable::Insert(scores, names, c.score, "new");
        EXPECT_EQ(entered, c.newRow >= 0) << c.score;
        EXPECT_EQ(scores, c.after) << c.score;
        // An ASSERT, since the names are indexed by the scores' positions from here on.
        ASSERT_EQ(names.size(), scores.size()) << c.score;
        if (c.newRow >= 0) {
            EXPECT_EQ(names[static_cast<size_t>(c.newRow)], "new") << c.score;
        }
        // The other entries must still stand beside their own scores. For {100, 50, 50, 30} row 1
        // must be "n50" while row 2 is the new one.
        for (size_t i = 0; i < scores.size(); ++i) {
            if (static_cast<int>(i) != c.newRow) {
                EXPECT_EQ(names[i], "n" + std::to_string(scores[i])) << c.score;
            }
        }
        // For a full table the lowest name has to be gone altogether, not just its score.
        if (!c.dropped.empty()) {
            EXPECT_EQ(std::count(names.begin(), names.end(), c.dropped), 0) << c.score;
        }
    }
}

TEST(LeaderTableRules, ADamagedTableIsPutRightBeforeAnEntry) {
    // Twelve unsorted scores, one of them zero.
    Scores scores{5, 70, 0, 30, 1, 2, 3, 4, 6, 7, 8, 9};
    std::vector<std::string> names = NamesFor(scores);
    // The 9 at the end loses its name, so it cannot be kept as a pair.
    names.pop_back(); // one score without its name
    EXPECT_TRUE(LeaderTable::Insert(scores, names, 50, "new"));
    // Without the 0 and the nameless 9, ten entries are left, from 70 down to 1. The 50 goes in
    // second and pushes the 1 out, which leaves exactly ten.
    EXPECT_EQ(scores, (Scores{70, 50, 30, 8, 7, 6, 5, 4, 3, 2}));
    ASSERT_EQ(names.size(), scores.size());
    EXPECT_EQ(names[0], "n70");
    EXPECT_EQ(names[1], "new");
    // Names are checked on both sides of the sorting: 8 stood near the end of the damaged list and
    // is now fourth, still with its own name.
    EXPECT_EQ(names[3], "n8");
}

// Control characters and broken UTF-8 are dropped, blanks at both ends trimmed, and the rest cut
// to 16 characters. Only the control byte of an escape sequence goes, so "\x1b[31m" leaves "[31m".
// Fifteen letters, two spaces and more are cut to fifteen letters and a space, which is why a trim
// must follow the cut.
TEST(PlayerNameRules, WhatATypedNameBecomes) {
    // Some literals are split before a letter such as B, because a hex escape would otherwise take
    // that letter in as another digit.
    const struct {
        std::string typed;
        std::string entered;
    } cases[] = {
        {"", ""},
        {"     ", ""},
        {"\t \n ", ""},
        {"  Ann  ", "Ann"},
        {"Mary Ann", "Mary Ann"},
        {"Анна Каренина", "Анна Каренина"},
        {"東京 ランナー", "東京 ランナー"},
        {"Ann\x01\x1b[31m\x7f", "Ann[31m"},
        {"Ann\r\nBob", "AnnBob"},
        {"A\xC2\x85"
         "B",
         "AB"}, // a C1 control
        {"A\xff\xc3"
         "B\xe2\x82",
         "AB"},                              // broken UTF-8
        {"\xC2\xA0 Ann\xE3\x80\x80", "Ann"}, // no-break and ideographic spaces trim too
        {"ABCDEFGHIJKLMNOPQRSTU", "ABCDEFGHIJKLMNOP"},
        {"АБВГДЕЖЗИЙКЛМНОПРСТ", "АБВГДЕЖЗИЙКЛМНОП"}, // characters, not bytes
        {"ABCDEFGHIJKLMNO  XYZ", "ABCDEFGHIJKLMNO"}, // cut at the limit, then trimmed
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlayerName::Clean(c.typed), c.entered) << c.typed;
}

// Names with and without the invisible direction controls (marks, embeddings, overrides,
// isolates): a right-to-left override kept in a name turned its row around. The controls go;
// every letter of every script stays, the joiner inside an emoji sequence too.
struct DirectionCase {
    // The text as typed or stored, controls included.
    std::string given;
    // What must be left of it; the same as the given text for the rows that hold no direction
    // control.
    std::string kept;
};
// Shared by the test of PlayerName::Clean and by the leaderboard test that sends the same names
// through the form and the store. The emoji row guards a near neighbour: the joiner U+200D must
// stay, while U+200E and U+200F, the two code points after it, must go.
const DirectionCase kDirectionCases[] = {
    {"\u202E"
     "evil",
     "evil"}, // right-to-left override
    {"\u202D"
     "Bob\u202C",
     "Bob"},              // left-to-right override, pop
    {"Ann\u200E", "Ann"}, // left-to-right mark
    {"\u200F"
     "David",
     "David"}, // right-to-left mark
    {"a\u202A"
     "b\u202B"
     "c\u202C"
     "d",
     "abcd"}, // embeddings
    {"\u2066"
     "x\u2067"
     "y\u2068"
     "z\u2069",
     "xyz"}, // isolates
    {"\u061C"
     "مريم",
     "مريم"}, // the Arabic letter mark
    {"שרה\u200F 42", "שרה 42"},
    {"\u202E  \u2069", ""},             // nothing but controls and spaces
    {"דוד", "דוד"},                     // Hebrew
    {"مريم", "مريم"},                   // Arabic
    {"東京 ランナー", "東京 ランナー"}, // CJK
    {"Борис", "Борис"},                 // Cyrillic
    {"\U0001F3C3\u200D\u2640\uFE0F Run", "\U0001F3C3\u200D\u2640\uFE0F Run"}, // emoji with its joiner
    {"Zoë", "Zoë"},
};

// A name of nothing but controls and spaces must come out empty, so the spaces between the
// controls have to be trimmed as well.
TEST(PlayerNameRules, DirectionControlsAreDroppedAndEveryScriptKept) {
    for (const DirectionCase& c : kDirectionCases)
        EXPECT_EQ(PlayerName::Clean(c.given), c.kept) << c.given;
}

// The width is a minimum and cuts nothing: 12345678 at width 7 keeps its eight digits. A minus
// sign counts towards it, so -12 at width 7 becomes "-000012", with the zeros after the sign.
TEST(ScoreLabel, TheScoreIsZeroPaddedToItsWidth) {
    const struct {
        int64_t score;
        int width;
        std::string shown;
    } cases[] = {
        {0, 7, "0000000"},
        {1234, 7, "0001234"},
        {9999999, 7, "9999999"},
        {12345678, 7, "12345678"},
        {2147483647, 7, "2147483647"},
        {42, 0, "42"},
        {42, 3, "042"},
        {-12, 7, "-000012"},
    };
    for (const auto& c : cases) {
        // Format writes into the caller's buffer. The longest 64-bit number takes 20 characters
        // with its sign, so 48 leaves ample room at these widths.
        char buffer[48];
        EXPECT_EQ(ScoreScript::Format(c.score, c.width, buffer, sizeof buffer), c.shown) << c.score;
    }
}

// Holds the game's saving, run, menu, settings and table components in a small scene built in
// code, which the game's own reload can build again.
class Leaderboard : public GameFixture {
protected:
    // As many label rows as the table may have entries, so a full table fits and a short one
    // leaves rows to be emptied.
    static constexpr int kRows = 10;

    // The services, the name form with its field and warning, and the leaderboard screen.
    void LoadScene() {
        // The lambda is the scene's builder and runs again whenever the game reloads the scene,
        // which is how the tests notice a restart.
        Load([this](engine::Scene& s) {
            s.CreateObject("Saves").AddComponent<SaveLoadSettings>();
            s.CreateObject("Game").AddComponent<Game>();
            engine::GameObject& form = s.CreateObject("NameForm");
            // Form and screen start closed, so finding either active later means that the code
            // under test opened it.
            form.SetActive(false);
            engine::GameObject& screen = s.CreateObject("LeaderBoard");
            screen.SetActive(false);
            auto& menus = s.CreateObject("Menus").AddComponent<MenuControler>();
            menus.nameForm = &form;
            menus.leaderBoard = &screen;
            auto& board = s.CreateObject("Table").AddComponent<LeaderBoard>();
            // Name and score labels are added in pairs, so the same index in both lists is the
            // same row on the screen.
            for (int i = 0; i < kRows; ++i) {
                board.names.push_back(&s.CreateObject("Name", &screen).AddComponent<engine::ui::Text>());
                board.scores.push_back(&s.CreateObject("Score", &screen).AddComponent<engine::ui::Text>());
            }
            auto& settings = s.CreateObject("Settings").AddComponent<SettigsControler>();
            settings.nameField = &s.CreateObject("Field", &form).AddComponent<engine::ui::InputField>();
            engine::GameObject& warning = s.CreateObject("Warning", &form);
            settings.nameWarning = &warning.AddComponent<engine::ui::Text>();
            // Hidden at first, so a visible warning must come from a refused name.
            warning.SetActive(false);
            settings.board = &board;
            // Counts the builds, the first one included: 1 after LoadScene, 2 after one reload.
            // The capture of the fixture is what lets the count outlive the scene.
            ++loads;
        });
    }
    // These look their component up at each call instead of keeping a pointer, as a reload
    // destroys the old components.
    Game& TheGame() { return *SceneService<Game>::Get(false); }
    SettigsControler& Settings() { return *SceneService<SettigsControler>::Get(false); }
    SaveLoadSettings& Saves() { return *SceneService<SaveLoadSettings>::Get(false); }
    MenuControler& Menus() { return *SceneService<MenuControler>::Get(false); }
    LeaderBoard& Board() { return *engine.scene().Find("Table")->GetComponent<LeaderBoard>(); }
    // Sets the table directly in Data. Call it after LoadScene, since a starting scene reads the
    // stored board into the same lists.
    void Table(const Scores& scores) {
        Data::leaderBoard = scores;
        Data::leaderName = NamesFor(scores);
    }
    // The text of a row as the player sees it, from the name column or the score column; i must be
    // below kRows.
    std::string Row(int i, bool name) {
        auto& labels = name ? Board().names : Board().scores;
        return labels[static_cast<size_t>(i)].Get()->text();
    }

    int loads = 0;
};

// A restart with a qualifying score stops at the name form; any other reloads the scene straight
// away.
TEST_F(Leaderboard, TheRestartOpensTheFormOnlyForAQualifyingScore) {
    const struct {
        Scores table;
        int32_t score;
        bool form;
    } cases[] = {
        {{100, 50}, 70, true}, {{100, 50}, 30, true}, {{}, 0, false},
        {{}, 5, true},         {Ten(), 10, false},    {Ten(), 11, true},
    };
    for (const auto& c : cases) {
        // Set back for each row, so the first build of the row counts as 1.
        loads = 0;
        LoadScene();
        Frames(1); // the run controller finds the menus before its first frame
        Table(c.table);
        TheGame().score = c.score;
        // Decides between form and reload from the score and the table set just above.
        Menus().ResetGame();
        EXPECT_EQ(Menus().nameForm.Get()->activeSelf(), c.form) << c.score;
        // A reload that was asked for takes place in this frame, so the builds are counted after
        // it.
        Frames(1);
        // An open form leaves the count at 1; a restart without it builds the scene a second time.
        EXPECT_EQ(loads, c.form ? 1 : 2) << c.score;
        EXPECT_EQ(Data::leaderBoard, c.table) << "the restart enters nothing itself, score " << c.score;
    }
}

// Runs the whole way of a score: from the form's field into the table, from there into the store,
// and back into Data in the reloaded scene.
TEST_F(Leaderboard, ConfirmingANameEntersTheScoreSavesItAndReloads) {
    LoadScene();
    Table({100, 50});
    TheGame().score = 70;
    Menus().nameForm.Get()->SetActive(true);
    // The blanks around the name show that the typed text is cleaned before it is entered.
    Settings().nameField.Get()->SetText("  Анна  ");
    Settings().ApplyScore();
    EXPECT_FALSE(Menus().nameForm.Get()->activeSelf());
    // Checked before a frame runs, so this is the entry in memory and not yet the table read back
    // from the store.
    EXPECT_EQ(Data::leaderBoard, (Scores{100, 70, 50}));
    Frames(1);
    // The run controller saved as the scene went; the new scene read the table back.
    EXPECT_EQ(loads, 2);
    // The stored entries are numbered from 0, so the 70 in second place is "Leader 1". The -1
    // tells a missing key from a stored number.
    EXPECT_EQ(store->GetInt("LeaderCount", -1), 3);
    EXPECT_EQ(store->GetInt("Leader 1", -1), 70);
    EXPECT_EQ(store->GetString("LeaderName 1", ""), "Анна");
    EXPECT_EQ(Data::leaderBoard, (Scores{100, 70, 50}));
    // The new name sits between the two old ones, so names and scores went through the store in
    // step.
    EXPECT_EQ(Data::leaderName, (std::vector<std::string>{"n100", "Анна", "n50"}));
}

TEST_F(Leaderboard, ABlankNameIsRefusedAndTheFormAsksAgain) {
    for (const char* typed : {"", "    ", "\t\n"}) {
        LoadScene();
        // LoadScene runs in each pass and would keep adding to the count, so it is set to the
        // value one build gives.
        loads = 1;
        Table({100, 50});
        TheGame().score = 70;
        Menus().nameForm.Get()->SetActive(true);
        Settings().nameField.Get()->SetText(typed);
        Settings().ApplyScore();
        // The form stays open, the warning is shown and the field has the focus again, so the
        // player can type another name at once.
        EXPECT_TRUE(Menus().nameForm.Get()->activeSelf()) << typed;
        engine::ui::Text* warning = Settings().nameWarning.Get();
        EXPECT_TRUE(warning->gameObject().activeSelf()) << typed;
        EXPECT_EQ(warning->text(), SettigsControler::kBlankNameWarning);
        EXPECT_TRUE(Settings().nameField.Get()->isFocused()) << typed;
        // The score is not entered under an empty name.
        EXPECT_EQ(Data::leaderBoard, (Scores{100, 50})) << typed;
        EXPECT_TRUE(log.Contains("blank")) << typed;
        Frames(1);
        // Still 1 after a frame, so no reload was left waiting.
        EXPECT_EQ(loads, 1) << "no reload for " << typed;
    }
}

// Leaving the form gives the score up, though it qualifies and a good name stands in the field.
TEST_F(Leaderboard, LeavingTheFormReloadsAndEntersNothing) {
    LoadScene();
    Table({100, 50});
    // Puts the table in the store first, since the reloaded scene reads its board from there.
    Saves().Save();
    TheGame().score = 70;
    Settings().nameField.Get()->SetText("Ann");
    Settings().ExitForm();
    Frames(1);
    EXPECT_EQ(loads, 2);
    // Neither the 70 nor the name typed beside it has reached the table.
    EXPECT_EQ(Data::leaderBoard, (Scores{100, 50}));
}

TEST_F(Leaderboard, TheNameFieldTakesNoMoreThanTheLimit) {
    LoadScene();
    engine::ui::InputField& field = *Settings().nameField.Get();
    // The scene above sets no limit itself, so this one has been set by the code under test.
    EXPECT_EQ(field.characterLimit, PlayerName::kMostCharacters);
    // Nineteen letters of two bytes each; the sixteen kept show that the field counts characters
    // and not bytes.
    field.SetText("АБВГДЕЖЗИЙКЛМНОПРСТ");
    EXPECT_EQ(field.text(), "АБВГДЕЖЗИЙКЛМНОП");
}

TEST_F(Leaderboard, AScoreSavedThroughTheSettingsReadsBack) {
    LoadScene();
    // The second 300 has to land below the first. The 0 is refused for its score and the 700 for
    // its blank name, so three of the five remain.
    const struct {
        int32_t score;
        std::string name;
    } entries[] = {{300, "Ann"}, {500, "Борис"}, {300, "Chen 陈"}, {0, "Zero"}, {700, "   "}};
    for (const auto& e : entries)
        Settings().SaveScore(e.score, e.name);
    EXPECT_EQ(Data::leaderBoard, (Scores{500, 300, 300}));
    Saves().Save();
    // Empties the lists in memory between saving and loading, so what is compared afterwards can
    // only have come from the store.
    Data::ResetForTests();
    Saves().Load();
    EXPECT_EQ(Data::leaderBoard, (Scores{500, 300, 300}));
    // Ann stands before Chen although their scores are equal, so the order of a tie lasts through
    // saving and loading.
    EXPECT_EQ(Data::leaderName, (std::vector<std::string>{"Борис", "Ann", "Chen 陈"}));
    EXPECT_EQ(store->GetInt("LeaderCount", -1), 3);
}

// Typed on the form or read from a stored leaderboard (a file edited by hand, or written by an
// older game), a name keeps no direction control; a stored one that loses some is named once in
// the log, and the file as it was is kept aside before the save that cleans it.
TEST_F(Leaderboard, NamesKeepNoDirectionControlOnEntryOrWhenLoaded) {
    // Each name takes both ways in, first typed on the form and then read from a store filled by
    // hand.
    for (const DirectionCase& c : kDirectionCases) {
        SCOPED_TRACE(c.given);
        // On entry, through the form's field and its confirm button.
        LoadScene();
        // With an empty table the 70 qualifies, and the new name is the only one in the list.
        Table({});
        TheGame().score = 70;
        Menus().nameForm.Get()->SetActive(true);
        Settings().nameField.Get()->SetText(c.given);
        Settings().ApplyScore();
        // A name with nothing left after cleaning is refused by the form, so the list stays empty
        // in that case.
        EXPECT_EQ(Data::leaderName,
                  c.kept.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.kept});

        // When loaded.
        engine.Shutdown();
        // A fresh store replaces the one the first half used, so nothing saved there can be read
        // by the second.
        store = std::make_shared<engine::PreferenceStore>();
        engine.SetService(store);
        store->SetInt("LeaderCount", 1);
        store->SetInt("Leader 0", 90);
        store->SetString("LeaderName 0", c.given);
        log.Clear();
        LoadScene();
        // Loading differs from typing here: a stored entry whose name cleans to nothing keeps its
        // place, with an empty name beside its score.
        EXPECT_EQ(Data::leaderName, std::vector<std::string>{c.kept});
        // The log must name the key exactly when cleaning changed the text, so a plain name such
        // as "Zoë" is loaded without a word.
        EXPECT_EQ(log.Contains("LeaderName 0"), c.given != c.kept);
        Settings().OpenLeaderBoard();
        EXPECT_EQ(Row(0, true), c.kept);
        Saves().Save();
        // The save writes the cleaned name back, so the next load finds nothing left to remove.
        EXPECT_EQ(store->GetString("LeaderName 0", "?"), c.kept);
    }
}

TEST_F(Leaderboard, TheScreenShowsTheTableAndEmptiesTheRowsPastIt) {
    LoadScene();
    Table({100, 70, 50});
    Settings().OpenLeaderBoard();
    EXPECT_TRUE(Menus().leaderBoard.Get()->activeSelf());
    const char* names[] = {"n100", "n70", "n50"};
    const char* scores[] = {"100", "70", "50"};
    // Goes through all ten rows: the first three must match the table and rows 3 to 9 must be
    // blank in both columns.
    for (int i = 0; i < kRows; ++i) {
        EXPECT_EQ(Row(i, true), i < 3 ? names[i] : "") << i;
        EXPECT_EQ(Row(i, false), i < 3 ? scores[i] : "") << i;
    }
    Menus().LeaderBoardClose();
    EXPECT_FALSE(Menus().leaderBoard.Get()->activeSelf());
}

// A hole between good entries stays as a row with no name and a score of 0, so the later ones keep
// their places. A value of the wrong type reads the same way. A count of 500 with one entry stored
// shows one row, and without a count no entry is shown.
TEST_F(Leaderboard, ADamagedStoredBoardIsShownSensibly) {
    const struct {
        const char* what;
        // Writes the damaged keys into the row's own fresh store.
        std::function<void(engine::PreferenceStore&)> store;
        std::vector<std::string> names;
        std::vector<std::string> scores;
    } cases[] = {
        {"an entry's keys missing",
         [](engine::PreferenceStore& s) {
             s.SetInt("LeaderCount", 3);
             // The comma keeps an entry's two writes together in one statement; they run from left
             // to right.
             s.SetInt("Leader 0", 90), s.SetString("LeaderName 0", "Ann");
             s.SetInt("Leader 2", 10), s.SetString("LeaderName 2", "Cy");
         },
         {"Ann", "", "Cy"},
         {"90", "0", "10"}},
        {"wrong types",
         [](engine::PreferenceStore& s) {
             s.SetInt("LeaderCount", 2);
             s.SetString("Leader 0", "lots"), s.SetInt("LeaderName 0", 7);
             s.SetInt("Leader 1", 5), s.SetString("LeaderName 1", "Bo");
         },
         {"", "Bo"},
         {"0", "5"}},
        {"a count past the entries",
         [](engine::PreferenceStore& s) {
             s.SetInt("LeaderCount", 500);
             s.SetInt("Leader 0", 90), s.SetString("LeaderName 0", "Ann");
         },
         {"Ann"},
         {"90"}},
        {"a name edited to be long and odd",
         [](engine::PreferenceStore& s) {
             s.SetInt("LeaderCount", 1);
             // The bell and the line break are dropped without a space in their place, which joins
             // "Name" and "that", and the text is then cut after its sixteenth character, the n of
             // "on".
             s.SetInt("Leader 0", 90), s.SetString("LeaderName 0", " \x07Name\nthat goes on and on ");
         },
         {"Namethat goes on"},
         {"90"}},
        {"no count at all",
         [](engine::PreferenceStore& s) { s.SetInt("Leader 0", 90), s.SetString("LeaderName 0", "Ann"); },
         {},
         {}},
    };
    for (const auto& c : cases) {
        // The running scene is taken down before the store is changed, so it cannot write its own
        // board into the new one.
        engine.Shutdown();
        store = std::make_shared<engine::PreferenceStore>();
        engine.SetService(store);
        // The store is filled before the scene loads, because the board is read as the scene
        // starts.
        c.store(*store);
        LoadScene();
        Settings().OpenLeaderBoard();
        for (int i = 0; i < kRows; ++i) {
            // Rows past the expected lists must be blank, so entries made up from a wrong count
            // would show here.
            const auto row = static_cast<size_t>(i);
            EXPECT_EQ(Row(i, true), row < c.names.size() ? c.names[row] : "") << c.what << ", row " << i;
            EXPECT_EQ(Row(i, false), row < c.scores.size() ? c.scores[row] : "") << c.what << ", row " << i;
        }
    }
}

TEST_F(Leaderboard, UnevenListsShowOnlyTheirPairs) {
    LoadScene();
    // Three scores and one name: an entry needs both, so the rows for 70 and 50 stay empty, the
    // score column included.
    Data::leaderBoard = {100, 70, 50};
    Data::leaderName = {"Ann"};
    Settings().OpenLeaderBoard();
    EXPECT_EQ(Row(0, true), "Ann");
    EXPECT_EQ(Row(0, false), "100");
    EXPECT_EQ(Row(1, false), "");
}

TEST_F(Leaderboard, TheScoreLabelIsRebuiltOnlyWhenTheScoreChanges) {
    // Uses a smaller scene than LoadScene does, with just the run's score and its label.
    Load([](engine::Scene& s) {
        s.CreateObject("Saves").AddComponent<SaveLoadSettings>();
        s.CreateObject("Game").AddComponent<Game>();
        engine::GameObject& label = s.CreateObject("Score");
        label.AddComponent<engine::ui::Text>();
        // Stands on the same object as the Text it writes to.
        label.AddComponent<ScoreScript>();
    });
    engine::GameObject& label = *engine.scene().Find("Score");
    const ScoreScript& script = *label.GetComponent<ScoreScript>();
    const engine::ui::Text& text = *label.GetComponent<engine::ui::Text>();
    Frames(3);
    EXPECT_EQ(text.text(), "0000000");
    // Three frames with the same score cost one rebuild, the one that first wrote the zeros.
    EXPECT_EQ(script.rebuilds(), 1);
    SceneService<Game>::Get(false)->score = 1234;
    Frames(5);
    EXPECT_EQ(text.text(), "0001234");
    // One change of score over five frames adds exactly one rebuild, though the text could look
    // right with more.
    EXPECT_EQ(script.rebuilds(), 2);
}

} // namespace
