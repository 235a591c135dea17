// SPDX-License-Identifier: GPL-3.0-or-later
// The tutorial offered before a run: taken page by page or skipped, the run starts once; the
// check box says whether it is offered again.
#include "MenuScene.h"

#include "Code/Utilits/GameTrace.h"
#include "Code/World/Data.h"

using namespace menutest;

namespace {

// Every test starts with the tutorial on offer: SetUp has loaded the menus, run one frame and sent
// StartGame. The tests then click the real buttons and judge by the screens shown and by how many
// "run started" lines the log holds.
class TutorialFlow : public MenuScene {
protected:
    void SetUp() override {
        // Turned on before the menus load. The flag is reached through a static call and outlives
        // the fixture, so TearDown puts it back for the tests that follow.
        GameTrace::enabled() = true;
        LoadMenus();
        Frames(1);
        Services().SendMessage("StartGame");
    }
    void TearDown() override { GameTrace::enabled() = false; }
    int RunsStarted() const { return log.Count("run started"); }
    // A page is the parent object of the button that leaves it, so the parent's active state tells
    // which page is showing. The handle must be set and the button must have a parent, as neither
    // is checked.
    engine::GameObject& Page(const engine::Handle<GuiPointerListener>& button) {
        return *button.Get()->gameObject().parent();
    }
};

TEST_F(TutorialFlow, StartingOffersTheTutorialWindowOverTheMainMenu) {
    EXPECT_EQ(ShownScreens(), (Shown{"Menu", "TutorialWindow", "ControlPanel"}));
    EXPECT_EQ(RunsStarted(), 0);
}

TEST_F(TutorialFlow, TakingItGoesPageByPageAndStartsTheRunOnce) {
    TutorialControler& t = Tutorial();
    Click(t.applyButton);
    EXPECT_EQ(ShownScreens(), (Shown{"Tutorial", "ControlPanel"}));
    EXPECT_TRUE(Page(t.firstPage).activeSelf());
    EXPECT_FALSE(Page(t.secondPage).activeSelf());
    Click(t.firstPage);
    EXPECT_FALSE(Page(t.firstPage).activeSelf());
    EXPECT_TRUE(Page(t.secondPage).activeSelf());
    EXPECT_EQ(RunsStarted(), 0);
    Click(t.secondPage);
    EXPECT_EQ(ShownScreens(), Shown{"ControlPanel"});
    EXPECT_TRUE(Page(t.firstPage).activeSelf()) << "the first page is ready for next time";
    EXPECT_FALSE(Page(t.secondPage).activeSelf());
    EXPECT_EQ(RunsStarted(), 1);
    EXPECT_FALSE(TheGame().isPause);
}

TEST_F(TutorialFlow, SkippingItStartsTheRunOnce) {
    Click(Tutorial().closeWindow);
    EXPECT_EQ(ShownScreens(), Shown{"ControlPanel"});
    EXPECT_EQ(RunsStarted(), 1);
    EXPECT_FALSE(TheGame().isPause);
}

TEST_F(TutorialFlow, TheCheckBoxDecidesWhetherItIsOfferedAgain) {
    engine::ui::Toggle& box = *Tutorial().showAgane.Get();
    EXPECT_FALSE(box.isOn()) << "shows the stored choice";
    // The box begins unticked, so each of the three values is a real change. The last one is true,
    // which the second half of the test relies on.
    for (bool on : {true, false, true}) {
        box.SetIsOn(on);
        EXPECT_EQ(TheGame().isShowTutorialAgan, on);
        EXPECT_EQ(Data::showTutorial, on);
    }
    // Ticked, the next start goes straight into the run.
    Click(Tutorial().closeWindow);
    // Puts the menu back by hand instead of reloading, so the log goes on counting: skipping the
    // tutorial gave the first run, and this start must give the second.
    ShowOnly({"Menu"});
    TheGame().isGameStarted = false;
    Services().SendMessage("StartGame");
    EXPECT_EQ(ShownScreens(), Shown{"ControlPanel"});
    EXPECT_EQ(RunsStarted(), 2);
}

TEST_F(TutorialFlow, TheStoredChoiceIsShownAndKeptAtTheNextLaunch) {
    Tutorial().showAgane.Get()->SetIsOn(true);
    engine.Shutdown(); // the run controller saves as the scene goes
    // The statics would survive the reload by themselves. Resetting them means that the tick seen
    // afterwards can only have come from what was saved.
    Data::ResetForTests();
    LoadMenus();
    Frames(1);
    EXPECT_TRUE(Tutorial().showAgane.Get()->isOn());
    EXPECT_TRUE(TheGame().isShowTutorialAgan);
    Services().SendMessage("StartGame");
    EXPECT_EQ(ShownScreens(), Shown{"ControlPanel"});
}

} // namespace
