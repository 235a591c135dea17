// SPDX-License-Identifier: GPL-3.0-or-later
// The interface's screens in the real game scene: each stands where and as it was authored, every
// button sends a message its target takes, and every control is big enough for a thumb.
#include "game/GameFixture.h"
#include "support/SilentAudio.h"

#include "Code/Ads/BannerAdExample.h"
#include "Code/Ads/RewardedAdsButton.h"
#include "Code/Ui/BoundMessage.h"
#include "Code/Ui/ControlsSettings.h"
#include "Code/Ui/GeneralSettings.h"
#include "Code/Ui/GuiPointerListener.h"
#include "Code/Ui/LeaderBoard.h"
#include "Code/Ui/MenuControler.h"
#include "Code/Ui/SettigsControler.h"
#include "Code/Ui/TutorialControler.h"
#include "Code/World/Data.h"
#include "Code/World/Game.h"
#include "Scene/GameScene.h"
#include "Scene/Screens/ScreenKit.h"
#include "Scene/Screens/Screens.h"
#include "SoundScripts/VCA_CONTROL.h"
#include "SoundScripts/VCA_TOGGLE.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The messages the services object's components take once the menus' logic is in, and the ads
// object's; a binding to any other name would do nothing.
// Some component of the object lists the message, as a send by name would find it.
bool Takes(const engine::GameObject& target, const std::string& message) {
    // Each component describes its messages into a fresh table, and one that knows the name is
    // enough. An object without components takes nothing.
    for (const auto& component : target.components()) {
        engine::MessageTable table;
        component->DescribeMessages(table);
        if (table.Find(message)) return true;
    }
    return false;
}

// The object a controller's field holds: the object itself, or a component's.
const engine::GameObject* ObjectOf(const engine::Handle<engine::GameObject>& field) {
    // The plain overload is preferred for a handle to an object; handles to components go to the
    // template below. Both give null for an unset field, which the table test then reports under
    // that field's name.
    return field.Get();
}
template <class T> const engine::GameObject* ObjectOf(const engine::Handle<T>& field) {
    const T* component = field.Get();
    // The check comes before the dereference, so an unset component field yields null as an unset
    // object field does.
    return component ? &component->gameObject() : nullptr;
}

// The screen an object stands on: its ancestor right under a canvas (a root canvas is its own).
const engine::GameObject* ScreenOf(const engine::GameObject* o) {
    // Climbs until the parent is itself a root. From the label of JumpKey it passes the button and
    // whatever holds it and stops at ControlsMenu, whose parent is the canvas. An object without a
    // parent is returned as it is. The argument must not be null.
    while (o->parent() && o->parent()->parent())
        o = o->parent();
    return o;
}

// Each test gets the scene freshly loaded and looks at what was built. Screen finds a screen by
// its place under the canvas, Named finds anything by name, and UnderScreens gathers all
// components of one kind, so the tests can check both hand-written tables and whatever else the
// screens contain.
class ScreensInTheScene : public GameFixture {
protected:
    // Assets, sound and the scene's registration come before the load, which needs them. One frame
    // then runs, so the tests see the scene as it stands after its first frame.
    ScreensInTheScene() {
        engine.resources().SetAssetRoot(LL_TEST_ASSET_DIR);
        testsupport::AddSilentAudio(engine);
        GameScene::Register(engine);
        engine.LoadSceneNow(0);
        Frames(1);
        // Looked up once, after the load. Screen and UnderScreens dereference it, so they rely on
        // it being found.
        canvas = Named("Screens Canvas");
    }

    // Any object by name, shown or hidden.
    engine::GameObject* Named(const std::string& name, engine::GameObject* under = nullptr) {
        // With `under` given, only its descendants are searched and never the object itself; a
        // child is compared before its own children, branch by branch. Without it, or when it is
        // null, the whole scene is searched, so a parent that was not found widens the search
        // instead of failing it.
        engine::GameObject* found = nullptr;
        const auto visit = [&](engine::GameObject& o) {
            if (o.name() == name) found = &o;
            // Asks for more only while nothing is found, so the first match is the one kept.
            return found == nullptr;
        };
        if (under) {
            for (engine::GameObject* child : under->children()) {
                // The assignment inside the condition is meant: it stores the child or the result
                // from deeper down, and a non-null one ends the loop.
                if ((found = child->name() == name ? child : Named(name, child))) break;
            }
        } else {
            engine.scene().ForEachObject(visit, true);
        }
        return found;
    }

    // A screen: a root right under the screens' canvas (a button may share its name).
    engine::GameObject* Screen(const std::string& name) {
        // Only direct children count. "Options" is both a screen and a button on two menus, and
        // this finds the screen.
        for (engine::GameObject* child : canvas->children())
            if (child->name() == name) return child;
        return nullptr;
    }

    // Hidden objects are included, as nearly all screens are hidden at launch and would otherwise
    // go unchecked.
    template <class T> std::vector<T*> UnderScreens() {
        std::vector<T*> out;
        canvas->GetComponentsInChildren<T>(out, true);
        // The name form stands on a canvas of its own, so the screens' canvas alone would miss its
        // controls.
        Named("Form Canvas")->GetComponentsInChildren<T>(out, true);
        return out;
    }

    engine::GameObject* canvas = nullptr;
};

TEST_F(ScreensInTheScene, EachScreenIsARootOfTheScreensCanvasShownOrHiddenAsAuthored) {
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->GetComponent<engine::ui::Canvas>()->sortOrder, Screens::kSortOrder);
    struct Case {
        const char* name;
        bool shown;
    };
    // Only the main menu is up at launch.
    const Case cases[] = {
        {"MainMenu", true},      {"GameMenu", false},    {"Options", false},           {"AudioMenu", false},
        {"SkinMenu", false},     {"SupportMenu", false}, {"TutorialWindow", false},    {"Tutorial", false},
        {"LeaderBoard", false},  {"DeadMenu", false},    {"AdvertisingWindow", false}, {"GeneralMenu", false},
        {"ControlsMenu", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* screen = Screen(c.name);
        // A missing screen ends the test here, since the lines after it dereference the pointer.
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->parent(), canvas);
        EXPECT_EQ(screen->activeInHierarchy(), c.shown);
    }
    // The name form comes after the end of the game's fade to black, so it is drawn over it.
    engine::GameObject* form = Named("NameForm");
    ASSERT_NE(form, nullptr);
    // Asks for the form's own flag, so the form must be hidden itself and not merely sit under
    // something hidden.
    EXPECT_FALSE(form->activeSelf());
    ASSERT_NE(Named("Effects Canvas"), nullptr);
    EXPECT_GT(form->parent()->GetComponent<engine::ui::Canvas>()->sortOrder,
              Named("Effects Canvas")->GetComponent<engine::ui::Canvas>()->sortOrder);
    // The tutorial opens on its first page.
    engine::GameObject* tutorial = Screen("Tutorial");
    ASSERT_NE(Named("Page1", tutorial), nullptr);
    ASSERT_NE(Named("Page2", tutorial), nullptr);
    // The tutorial is hidden at this point, so activeInHierarchy would be false for both pages;
    // only their own flags tell which one will open.
    EXPECT_TRUE(Named("Page1", tutorial)->activeSelf());
    EXPECT_FALSE(Named("Page2", tutorial)->activeSelf());
    EXPECT_FALSE(Named("nameWarning", form)->activeSelf());
}

TEST_F(ScreensInTheScene, AtLaunchTheMainMenuShowsAndTheControlPanelDoesNot) {
    EXPECT_TRUE(Screen("MainMenu")->activeInHierarchy());
    // Hidden objects are found too, so this tells a panel that is hidden from one that was never
    // built.
    ASSERT_NE(Named("Control Panel"), nullptr);
    EXPECT_FALSE(Named("Control Panel")->activeInHierarchy());
}

TEST_F(ScreensInTheScene, EachButtonSendsItsMessageToItsTarget) {
    struct Case {
        const char* screen;
        const char* button;
        const char* target;
        const char* message;
    };
    // One row for each binding to check: the screen, the control on it, the object that receives
    // and the message sent. A control renamed or bound anew needs its row changed as well.
    const Case cases[] = {
        {"MainMenu", "Start", "Services", "StartGame"},
        {"MainMenu", "Shop", "Services", "StartShop"},
        {"MainMenu", "Options", "Services", "Options"},
        {"MainMenu", "Exit", "Services", "ExitGame"},
        {"GameMenu", "Continue", "Services", "ContinueGame"},
        {"GameMenu", "Options", "Services", "Options"},
        {"GameMenu", "Restart", "Services", "ResetGame"},
        {"GameMenu", "Exit", "Services", "ExitGame"},
        {"Options", "Audio", "Services", "AudioMenuOpen"},
        {"Options", "Skins", "Services", "SkinMenuOpen"},
        {"Options", "General", "Services", "GeneralMenuOpen"},
        {"Options", "Controls", "Services", "ControlsMenuOpen"},
        {"Options", "Support", "Services", "SupportMenuOpen"},
        {"Options", "Back", "Services", "OptionsBack"},
        {"GeneralMenu", "fullscreenToggle", "Services", "SetFullscreen"},
        {"GeneralMenu", "windowSizeButton", "Services", "NextWindowSize"},
        {"GeneralMenu", "reducedMotionToggle", "Services", "SetReducedMotion"},
        {"GeneralMenu", "frameRateToggle", "Services", "SetFrameRateShown"},
        {"GeneralMenu", "rumbleToggle", "Services", "SetRumble"},
        {"GeneralMenu", "Back", "Services", "GeneralMenuClose"},
        {"ControlsMenu", "JumpKey", "Services", "RebindKey"},
        {"ControlsMenu", "PausePad", "Services", "RebindButton"},
        {"ControlsMenu", "Reset to defaults", "Services", "ResetControls"},
        {"ControlsMenu", "Back", "Services", "ControlsMenuClose"},
        {"AudioMenu", "Apply", "Services", "SetAudioOptions"},
        {"AudioMenu", "Back", "Services", "AudioMenuClose"},
        {"SkinMenu", "Apply", "Services", "SetSkinOptions"},
        {"SkinMenu", "Back", "Services", "SkinMenuClose"},
        {"SupportMenu", "Back", "Services", "SupportMenuClose"},
        {"TutorialWindow", "showAgane", "Services", "ShowChange"},
        {"LeaderBoard", "Close", "Services", "LeaderBoardClose"},
        {"NameForm", "Confirm", "Services", "ApplyScore"},
        {"NameForm", "Skip", "Services", "ExitForm"},
        {"NameForm", "Continue", "Services", "ExitForm"},
        {"DeadMenu", "Restart", "Services", "ResetGame"},
        {"AdvertisingWindow", "Watch an advertisement", "Ads", "LoadAd"},
        {"AdvertisingWindow", "No thanks", "Services", "DeclineResurrection"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + " / " + c.button);
        // NameForm is not under the screens' canvas, so Screen gives null for it and the
        // scene-wide search takes over.
        engine::GameObject* screen = Screen(c.screen) ? Screen(c.screen) : Named(c.screen);
        // The search stays within the screen because names repeat: Back, Options, Restart and Exit
        // each stand on more than one.
        engine::GameObject* control = Named(c.button, screen);
        ASSERT_NE(control, nullptr);
        // A control may carry several bindings. Options' Support button also sends LoadAd to the
        // rewarded ads, so the one that opens the menu has to be the one found here; the other is
        // checked in the next test.
        const auto* bound = control->GetComponent<BoundMessage>();
        ASSERT_NE(bound, nullptr);
        ASSERT_NE(bound->target.Get(), nullptr);
        // A wrong target or message is only noted and the next rows still run, while a missing
        // control or binding ends the test.
        EXPECT_EQ(bound->target->name(), c.target);
        EXPECT_EQ(bound->message, c.message);
    }
}

TEST_F(ScreensInTheScene, EachScreenBindsWhatItBuildsIntoTheControllersItServes) {
    const engine::GameObject* services = Named("Services");
    ASSERT_NE(services, nullptr);
    // The controllers are dereferenced straight away; the handles read from them below are what is
    // under test.
    const auto& menus = *services->GetComponent<MenuControler>();
    const auto& settings = *services->GetComponent<SettigsControler>();
    const auto& tutorial = *services->GetComponent<TutorialControler>();
    const auto& general = *services->GetComponent<GeneralSettings>();
    const auto& controls = *services->GetComponent<ControlsSettings>();
    const auto& game = *Named("Game")->GetComponent<Game>();
    const auto& rewarded = *Named("Rewarded Ads")->GetComponent<RewardedAdsButton>();
    const auto& banner = *Named("Banner Ads")->GetComponent<BannerAdExample>();
    // `screen` is what ScreenOf must give for the bound object. `control` is the object's own
    // name, or "parent/name" when the handle points at a Track or a Label.
    struct Case {
        const char* field;
        const engine::GameObject* bound;
        const char* screen;
        const char* control;
    };
    // The rows of the controls page are picked by plain number: 0 for RunLeft, 4 for Jump and 9
    // for Pause. These follow the order of the actions, so a change in that order has to be
    // carried over here.
    const Case cases[] = {
        {"menus.menu", ObjectOf(menus.menu), "MainMenu", "MainMenu"},
        {"menus.gameMenu", ObjectOf(menus.gameMenu), "GameMenu", "GameMenu"},
        {"menus.controlPanel", ObjectOf(menus.controlPanel), "Control Panel", "Control Panel"},
        {"menus.shop", ObjectOf(menus.shop), "Shop", "Shop"},
        {"menus.options", ObjectOf(menus.options), "Options", "Options"},
        {"menus.audioMenu", ObjectOf(menus.audioMenu), "AudioMenu", "AudioMenu"},
        {"menus.skinMenu", ObjectOf(menus.skinMenu), "SkinMenu", "SkinMenu"},
        {"menus.supportMenu", ObjectOf(menus.supportMenu), "SupportMenu", "SupportMenu"},
        {"menus.generalMenu", ObjectOf(menus.generalMenu), "GeneralMenu", "GeneralMenu"},
        {"menus.controlsMenu", ObjectOf(menus.controlsMenu), "ControlsMenu", "ControlsMenu"},
        {"menus.tutorialWindow", ObjectOf(menus.tutorialWindow), "TutorialWindow", "TutorialWindow"},
        {"menus.leaderBoard", ObjectOf(menus.leaderBoard), "LeaderBoard", "LeaderBoard"},
        {"menus.nameForm", ObjectOf(menus.nameForm), "NameForm", "NameForm"},
        {"settings.soundSlider", ObjectOf(settings.soundSlider), "AudioMenu", "soundSlider/Track"},
        {"settings.musicSlider", ObjectOf(settings.musicSlider), "AudioMenu", "musicSlider/Track"},
        {"settings.soundToggle", ObjectOf(settings.soundToggle), "AudioMenu", "soundToggle"},
        {"settings.musicToggle", ObjectOf(settings.musicToggle), "AudioMenu", "musicToggle"},
        {"settings.ManSkinToggle", ObjectOf(settings.ManSkinToggle), "SkinMenu", "ManSkinToggle"},
        {"settings.GirlSkinToggle", ObjectOf(settings.GirlSkinToggle), "SkinMenu", "GirlSkinToggle"},
        {"settings.reducedMotionToggle", ObjectOf(settings.reducedMotionToggle), "GeneralMenu",
         "reducedMotionToggle"},
        {"general.fullscreenToggle", ObjectOf(general.fullscreenToggle), "GeneralMenu", "fullscreenToggle"},
        {"general.windowSizeButton", ObjectOf(general.windowSizeButton), "GeneralMenu", "windowSizeButton"},
        {"general.windowSizeLabel", ObjectOf(general.windowSizeLabel), "GeneralMenu",
         "windowSizeButton/Label"},
        {"general.frameRateToggle", ObjectOf(general.frameRateToggle), "GeneralMenu", "frameRateToggle"},
        {"general.rumbleToggle", ObjectOf(general.rumbleToggle), "GeneralMenu", "rumbleToggle"},
        {"general.frameRate", ObjectOf(general.frameRate), "Frame Rate Canvas", "Frame Rate Canvas"},
        {"controls.message", ObjectOf(controls.message), "ControlsMenu", "message"},
        {"controls.rows[Jump].key", ObjectOf(controls.rows[4].key), "ControlsMenu", "JumpKey"},
        {"controls.rows[Jump].keyLabel", ObjectOf(controls.rows[4].keyLabel), "ControlsMenu",
         "JumpKey/Label"},
        {"controls.rows[Pause].pad", ObjectOf(controls.rows[9].pad), "ControlsMenu", "PausePad"},
        {"controls.rows[RunLeft].padLabel", ObjectOf(controls.rows[0].padLabel), "ControlsMenu",
         "RunLeftPad/Label"},
        {"settings.nameField", ObjectOf(settings.nameField), "NameForm", "nameField"},
        {"settings.nameWarning", ObjectOf(settings.nameWarning), "NameForm", "nameWarning"},
        {"settings.leaderBoard", ObjectOf(settings.leaderBoard), "MainMenu", "Leaderboard"},
        {"settings.board", ObjectOf(settings.board), "LeaderBoard", "LeaderBoard"},
        {"tutorial.tutorialWindow", ObjectOf(tutorial.tutorialWindow), "TutorialWindow", "TutorialWindow"},
        {"tutorial.applyButton", ObjectOf(tutorial.applyButton), "TutorialWindow", "Show me how"},
        {"tutorial.closeWindow", ObjectOf(tutorial.closeWindow), "TutorialWindow", "Skip"},
        {"tutorial.showAgane", ObjectOf(tutorial.showAgane), "TutorialWindow", "showAgane"},
        {"tutorial.tutorial", ObjectOf(tutorial.tutorial), "Tutorial", "Tutorial"},
        {"tutorial.firstPage", ObjectOf(tutorial.firstPage), "Tutorial", "Next"},
        {"tutorial.secondPage", ObjectOf(tutorial.secondPage), "Tutorial", "Let's go"},
        {"game.menu", ObjectOf(game.menu), "GameMenu", "GameMenu"},
        {"game.deadMenu", ObjectOf(game.deadMenu), "DeadMenu", "DeadMenu"},
        {"game.advertising", ObjectOf(game.advertising), "AdvertisingWindow", "AdvertisingWindow"},
        {"rewarded._showAdButton", ObjectOf(rewarded._showAdButton), "SupportMenu", "Watch an advertisement"},
        {"banner._loadBannerButton", ObjectOf(banner._loadBannerButton), "SupportMenu", "Load banner"},
        {"banner._showBannerButton", ObjectOf(banner._showBannerButton), "SupportMenu", "Show banner"},
        {"banner._hideBannerButton", ObjectOf(banner._hideBannerButton), "SupportMenu", "Hide banner"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // An unset field stops the test here, before its name and parent are read.
        ASSERT_NE(c.bound, nullptr);
        // A slider is its track's, under the slider's own object; a label its button's.
        const bool part = c.bound->name() == "Track" || c.bound->name() == "Label";
        // Many buttons have a child called Label, so that name alone would prove little. A handle
        // to the Track under soundSlider is compared as "soundSlider/Track".
        const std::string name = part ? c.bound->parent()->name() + "/" + c.bound->name() : c.bound->name();
        EXPECT_EQ(name, c.control);
        // The name alone could match a control elsewhere, so the screen is checked too. For the
        // tutorial's Next this gives Tutorial and not Page1, because the page is one level further
        // down.
        EXPECT_EQ(ScreenOf(c.bound)->name(), c.screen);
    }
    // Opening the support page readies the advertisement its Watch button shows.
    std::vector<BoundMessage*> sent;
    // Takes all the bindings of the button, since it sends two messages: one opens the page and
    // the other loads the advertisement.
    Named("Support", Screen("Options"))->GetComponents<BoundMessage>(sent);
    const bool readies = std::any_of(sent.begin(), sent.end(), [&](const BoundMessage* b) {
        // The receiver is compared by identity, because LoadAd is also sent elsewhere: the
        // advertising window's button sends it to the object named Ads.
        return b->target.Get() == &rewarded.gameObject() && b->message == "LoadAd";
    });
    EXPECT_TRUE(readies);
}

TEST_F(ScreensInTheScene, EveryBindingNamesAMessageItsTargetTakes) {
    // Covers each binding found on the screens and not just those in the tables above, so a new
    // button with a misspelt message is caught without a new row.
    const std::vector<BoundMessage*> bindings = UnderScreens<BoundMessage>();
    // A lower bound, so that the loop cannot pass by finding few bindings or none.
    ASSERT_GE(bindings.size(), 25u);
    for (const BoundMessage* bound : bindings) {
        SCOPED_TRACE(bound->gameObject().name() + " sends " + bound->message);
        const engine::GameObject* target = bound->target.Get();
        ASSERT_NE(target, nullptr);
        // The shop's pages send to the shop's own components: Buy to the category page, its Back to the
        // screen.
        if (target->name() == "Services" || target->name() == "Ads" || target->name() == "Rewarded Ads" ||
            target->name() == "ShopCategory" || target->name() == "Shop") {
            // Only acceptance is checked here: the name must be in the table of at least one
            // component of the target. Which message belongs to which button is the tables'
            // matter.
            EXPECT_TRUE(Takes(*target, bound->message));
        } else {
            // A volume control moves its own VCA.
            EXPECT_EQ(target, &bound->gameObject());
            // The message has to fit the component: SetVolume needs a VCA_CONTROL on the object
            // and SetToggle a VCA_TOGGLE. Either message with the other's component fails.
            const bool vca = (bound->message == "SetVolume" && target->GetComponent<VCA_CONTROL>()) ||
                             (bound->message == "SetToggle" && target->GetComponent<VCA_TOGGLE>());
            EXPECT_TRUE(vca);
        }
    }
    // Every button sends a message, but the support page's four, which the advertising code binds.
    const char* const codeBound[] = {"Watch an advertisement", "Load banner", "Show banner", "Hide banner"};
    // The four names alone do not settle it: "Watch an advertisement" is also a button on the
    // advertising window, and that one does have a binding.
    const engine::GameObject* support = Screen("SupportMenu");
    for (const engine::ui::Button* button : UnderScreens<engine::ui::Button>()) {
        SCOPED_TRACE(button->gameObject().name());
        bool onSupport = false;
        // Climbs from the button to the root and notes whether the support page is on the way, so
        // the depth at which a button sits does not matter.
        for (const engine::GameObject* o = &button->gameObject(); o; o = o->parent())
            onSupport |= o == support;
        const bool byCode = onSupport && std::find(std::begin(codeBound), std::end(codeBound),
                                                   button->gameObject().name()) != std::end(codeBound);
        // Two bools that must differ: a button has a binding or is bound by code, but not both and
        // not neither. A support button that gained a BoundMessage would fail as surely as a menu
        // button that lost its own.
        EXPECT_NE(button->GetComponent<BoundMessage>() != nullptr, byCode);
    }
}

TEST_F(ScreensInTheScene, TheControlsTheCodeBindsArePointerListeners) {
    struct Case {
        const char* parent;
        const char* control;
    };
    // The last two rows name pages of the tutorial, which are not screens themselves.
    const Case cases[] = {
        {"MainMenu", "Leaderboard"}, {"TutorialWindow", "Show me how"},
        {"TutorialWindow", "Skip"},  {"Page1", "Next"},
        {"Page2", "Let's go"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        // Screen gives null for Page1 and Page2, so they are looked up within the tutorial
        // instead.
        engine::GameObject* parent =
            Screen(c.parent) ? Screen(c.parent) : Named(c.parent, Screen("Tutorial"));
        ASSERT_NE(parent, nullptr);
        engine::GameObject* control = Named(c.control, parent);
        ASSERT_NE(control, nullptr);
        EXPECT_NE(control->GetComponent<GuiPointerListener>(), nullptr);
        // Having no Button also keeps these controls out of the check that every button sends a
        // message.
        EXPECT_EQ(control->GetComponent<engine::ui::Button>(), nullptr);
    }
    // Next and Let's go sit right on their pages.
    for (const char* page : {"Page1", "Page2"}) {
        engine::GameObject* pageObject = Named(page, Screen("Tutorial"));
        // Looks at direct children only, so a listener nested deeper on the page would not count.
        // The search by name above accepts any depth, which is why this is checked apart.
        const bool hasItsButton =
            std::any_of(pageObject->children().begin(), pageObject->children().end(),
                        [](engine::GameObject* o) { return o->GetComponent<GuiPointerListener>(); });
        EXPECT_TRUE(hasItsButton) << page;
    }
}

TEST_F(ScreensInTheScene, EveryControlIsAtLeastAThumbTall) {
    // Selectables and pointer listeners are gathered as plain components, the base they share, so
    // one loop can measure both.
    std::vector<engine::Component*> controls;
    for (auto* c : UnderScreens<engine::ui::Selectable>())
        controls.push_back(c);
    // The listeners have no Button, so they are collected separately to be held to the same
    // height.
    for (auto* c : UnderScreens<GuiPointerListener>())
        controls.push_back(c);
    // A lower bound again, so that a search that comes back nearly empty cannot pass.
    ASSERT_GE(controls.size(), 40u);
    for (const engine::Component* control : controls) {
        SCOPED_TRACE(control->gameObject().name());
        const auto* rect = control->GetComponent<engine::ui::RectTransform>();
        // Each control must have its RectTransform on the same object, not on a child or parent.
        ASSERT_NE(rect, nullptr);
        // Only the height is held to the minimum; the width is left free.
        EXPECT_GE(rect->canvasRect().size.y, ScreenKit::kMinControlHeight);
    }
}

TEST_F(ScreensInTheScene, TheLeaderboardShowsTenRowsBestFirst) {
    // The board is still hidden here; it can be filled and read without being opened.
    engine::GameObject* screen = Screen("LeaderBoard");
    auto* board = screen->GetComponent<LeaderBoard>();
    ASSERT_NE(board, nullptr);
    // Both lists need all ten rows before they are indexed below.
    ASSERT_EQ(board->names.size(), 10u);
    ASSERT_EQ(board->scores.size(), 10u);
    // Three entries for ten rows, with scores and names matched by index: 900 belongs to Ada, 400
    // to Bo and 20 to Cy. They are given best first already, so this tests how the rows are filled
    // and not any sorting.
    Data::leaderBoard = {900, 400, 20};
    Data::leaderName = {"Ada", "Bo", "Cy"};
    // Called by hand because the data has just been changed behind the board's back.
    board->Fill();
    EXPECT_EQ(board->names[0]->text(), "Ada");
    EXPECT_EQ(board->scores[0]->text(), "900");
    EXPECT_EQ(board->names[2]->text(), "Cy");
    // The first row past the three entries must be empty, so a short list leaves no filler text on
    // show.
    EXPECT_EQ(board->names[3]->text(), "");
    // Rows go down the screen in rank order.
    for (size_t i = 1; i < board->names.size(); ++i)
        EXPECT_GT(board->names[i]->GetComponent<engine::ui::RectTransform>()->canvasRect().min.y,
                  board->names[i - 1]->GetComponent<engine::ui::RectTransform>()->canvasRect().min.y);
}

} // namespace
