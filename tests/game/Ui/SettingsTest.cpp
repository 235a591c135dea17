// SPDX-License-Identifier: GPL-3.0-or-later
// The settings' working copy: the audio and skin screens filled from Data, applied, saved and
// read back at the next launch; the skin put on the player; the second skin's box.
#include "MenuScene.h"

#include "Code/Utilits/EventBus.h"
#include "Code/World/Data.h"

#include <functional>
#include <string>
#include <vector>

using namespace menutest;

namespace {

// Both static events are recorded as plain lists, so a test can compare everything that was
// raised, including a value sent twice, with what Data and the store hold afterwards. Launch is
// the one way the tests load the menus. The store lives on between launches, so a second Launch
// reads what the first one applied.
class SettingsScreens : public MenuScene {
protected:
    SettingsScreens() {
        EventBus::setSound.Add(this, &SettingsScreens::HeardSound);
        EventBus::skinSwitch.Add(this, &SettingsScreens::HeardSkin);
    }
    void HeardSound(float value) { sounds.push_back(value); }
    // The event also carries a target. Raises for other targets are dropped here, so the skin
    // lists in the tests count only what is put on the player.
    void HeardSkin(const std::string& name, EventBus::TargetSwitch target) {
        if (target == EventBus::TargetSwitch::Player) skins.push_back(name);
    }
    // A launch: the scene before it goes (and saves, as the run controller does), Data is as
    // a fresh process has it, the store holds what `stored` adds, and the scene reads it.
    void Launch(const std::function<void(engine::PreferenceStore&)>& stored = {}) {
        // The going scene has to save before Data is reset, or it would write the defaults over
        // what the test applied. The `stored` callback comes after both, so its keys are not
        // overwritten by that save.
        if (engine.hasScene()) engine.Shutdown();
        Data::ResetForTests();
        if (stored) stored(*store);
        // Cleared after the old scene has gone and before the new one loads, so after Launch the
        // lists hold just what this launch raised while loading and in its first frame.
        sounds.clear();
        skins.clear();
        LoadMenus();
        Frames(1);
    }
    engine::ui::Slider& SoundSlider() { return *Settings().soundSlider.Get(); }
    engine::ui::Slider& MusicSlider() { return *Settings().musicSlider.Get(); }
    engine::ui::Toggle& SoundBox() { return *Settings().soundToggle.Get(); }
    engine::ui::Toggle& MusicBox() { return *Settings().musicToggle.Get(); }
    engine::ui::Toggle& ManBox() { return *Settings().ManSkinToggle.Get(); }
    engine::ui::Toggle& GirlBox() { return *Settings().GirlSkinToggle.Get(); }

    std::vector<float> sounds;
    std::vector<std::string> skins;
};

TEST_F(SettingsScreens, TheAudioScreenShowsTheStoredVolumesOnItsWholeNumberSliders) {
    // Nothing is added to the store, so 50 on both sliders and both boxes off are the defaults.
    Launch();
    Services().SendMessage("AudioMenuOpen");
    EXPECT_FLOAT_EQ(SoundSlider().minValue(), 0);
    EXPECT_FLOAT_EQ(SoundSlider().maxValue(), 100);
    EXPECT_TRUE(SoundSlider().wholeNumbers());
    EXPECT_FLOAT_EQ(SoundSlider().value(), 50);
    EXPECT_FLOAT_EQ(MusicSlider().value(), 50);
    EXPECT_FALSE(SoundBox().isOn());
    EXPECT_FALSE(MusicBox().isOn());
}

TEST_F(SettingsScreens, AppliedAudioReachesTheSoundsDataAndTheStore) {
    const struct {
        float sound;
        bool soundOn;
        float music;
        bool musicOn;
        // The value setSound should carry: the slider's number on its 0 to 100 scale while the
        // sound is on, 0 while it is off. Music does not enter into it: 70 with the music off
        // still sends 70.
        float sent;
    } cases[] = {
        {30, true, 80, true, 30},
        {30, false, 80, true, 0}, // sound off sends 0 and keeps its power
        {100, true, 0, true, 100},
        {70, true, 40, false, 70},
    };
    // The store is not emptied between cases, so from the second case on the screen opens with
    // what the case before applied, not with the defaults.
    for (const auto& c : cases) {
        Launch();
        Services().SendMessage("AudioMenuOpen");
        SoundSlider().SetValue(c.sound);
        MusicSlider().SetValue(c.music);
        SoundBox().SetIsOn(c.soundOn);
        MusicBox().SetIsOn(c.musicOn);
        // Drops whatever the launch and the moved controls have raised, so the comparison below
        // sees Apply alone. A one-element list also fails if Apply sends its value twice.
        sounds.clear();
        Services().SendMessage("SetAudioOptions");
        EXPECT_EQ(sounds, std::vector<float>{c.sent}) << c.sound << " " << c.soundOn;
        EXPECT_FLOAT_EQ(Data::soundPower, c.sound);
        EXPECT_FLOAT_EQ(Data::musicPower, c.music);
        EXPECT_EQ(Data::soundOn, c.soundOn);
        EXPECT_EQ(Data::musicOn, c.musicOn);
        // The fallback of -1 tells a missing key from a stored 0, which is a legal value both for
        // the power and for the box.
        EXPECT_FLOAT_EQ(store->GetFloat("SoundPower", -1), c.sound);
        EXPECT_EQ(store->GetInt("SoundOn", -1), c.soundOn ? 1 : 0);

        // The next launch reads them back, applies them at once and shows them.
        Launch();
        // Launch emptied the list before loading, so this value was raised by the launch itself,
        // before the audio screen is opened.
        EXPECT_EQ(sounds, std::vector<float>{c.sent}) << c.sound << " " << c.soundOn;
        Services().SendMessage("AudioMenuOpen");
        EXPECT_FLOAT_EQ(SoundSlider().value(), c.sound);
        EXPECT_FLOAT_EQ(MusicSlider().value(), c.music);
        EXPECT_EQ(SoundBox().isOn(), c.soundOn);
        EXPECT_EQ(MusicBox().isOn(), c.musicOn);
    }
}

TEST_F(SettingsScreens, SoundTurnedOnAgainComesBackAtItsPower) {
    Launch();
    Services().SendMessage("AudioMenuOpen");
    SoundSlider().SetValue(35);
    SoundBox().SetIsOn(false);
    // Applied with the box off, this sends 0 but keeps 35 as the power. The list is cleared
    // further down so that only the second Apply is compared, which must send 35 and not 0 or a
    // full 100.
    Settings().SetAudioOptions();
    SoundBox().SetIsOn(true);
    sounds.clear();
    Settings().SetAudioOptions();
    EXPECT_EQ(sounds, std::vector<float>{35});
}

TEST_F(SettingsScreens, MovingASliderWithoutApplyingStoresNothing) {
    Launch();
    Services().SendMessage("AudioMenuOpen");
    SoundSlider().SetValue(10);
    Services().SendMessage("AudioMenuClose");
    EXPECT_FLOAT_EQ(Data::soundPower, 50);
    // Asks for the key and not its value, because a stored 50 would read the same as the default.
    EXPECT_FALSE(store->HasKey("SoundPower"));
}

TEST_F(SettingsScreens, TheSecondSkinsBoxIsUsableExactlyWhenUnlocked) {
    for (bool open : {false, true}) {
        // The skin screen is not opened in this loop: the box must already be right after the
        // launch.
        Launch([&](engine::PreferenceStore& s) { s.SetInt("ApocalypseSkinOpen", open ? 1 : 0); });
        EXPECT_EQ(GirlBox().interactable(), open) << open;
    }
    // Bought in the shop while the skin screen is open: usable without reopening it.
    Launch([](engine::PreferenceStore& s) { s.SetInt("ApocalypseSkinOpen", 0); });
    Services().SendMessage("Options");
    Services().SendMessage("SkinMenuOpen");
    // The flag is set before the event is raised, so a listener that reads Data on SetParams finds
    // the new value.
    Data::GirlSkinOpen = true;
    EventBus::SetParams();
    EXPECT_TRUE(GirlBox().interactable());
}

TEST_F(SettingsScreens, TheStoredSkinIsPutOnOnceAtLaunch) {
    // Marks a key to be deleted, which is a different case from a stored 0: the girl alone in the
    // store and the girl beside a man of 0 are both tried.
    constexpr int kNotStored = -1;
    const struct {
        int man;
        int girl;
        std::vector<std::string> raised;
    } cases[] = {{1, 0, {"Man"}},
                 {0, 1, {"Girl"}},
                 {1, 1, {"Man"}},
                 {0, 0, {"Man"}}, // neither chosen: the man, the default
                 {kNotStored, kNotStored, {"Man"}},
                 {kNotStored, 1, {"Girl"}}};
    for (const auto& c : cases) {
        Launch([&](engine::PreferenceStore& s) {
            // The launch before saved both keys as it went.
            if (c.man == kNotStored)
                s.DeleteKey("ManSkinOn");
            else
                s.SetInt("ManSkinOn", c.man);
            if (c.girl == kNotStored)
                s.DeleteKey("GirlSkinOn");
            else
                s.SetInt("GirlSkinOn", c.girl);
        });
        // Launch has played one frame already. These two more would catch a skin raised again
        // later, since the list would then be longer than one.
        Frames(2);
        EXPECT_EQ(skins, c.raised) << c.man << c.girl;
    }
}

TEST_F(SettingsScreens, TheChosenSkinIsSavedAndPutOn) {
    const struct {
        bool man;
        const char* raised;
    } cases[] = {{true, "Man"}, {false, "Girl"}};
    for (const auto& c : cases) {
        Launch();
        Services().SendMessage("SkinMenuOpen");
        (c.man ? ManBox() : GirlBox()).SetIsOn(true);
        // Ticking a box is not what is tested here, so anything it raised is dropped and only
        // Apply is compared.
        skins.clear();
        Services().SendMessage("SetSkinOptions");
        EXPECT_EQ(skins, std::vector<std::string>{c.raised});
        EXPECT_EQ(Data::ManSkinOn, c.man);
        EXPECT_EQ(Data::GirlSkinOn, !c.man);
        EXPECT_EQ(store->GetInt("ManSkinOn", -1), c.man ? 1 : 0);
        EXPECT_EQ(store->GetInt("GirlSkinOn", -1), c.man ? 0 : 1);
        Launch();
        EXPECT_EQ(skins, std::vector<std::string>{c.raised}) << "and worn again at the next launch";
        Services().SendMessage("SkinMenuOpen");
        EXPECT_EQ(ManBox().isOn(), c.man);
        EXPECT_EQ(GirlBox().isOn(), !c.man);
    }
}

// The steps share one launch, and each starts from the boxes the one before left. Step four turns
// the man off while he is the only one ticked, so he stays on; step six does the same to the girl.
TEST_F(SettingsScreens, TheSkinBoxesAreAChoiceOfOne) {
    Launch();
    Services().SendMessage("SkinMenuOpen");
    const struct {
        bool man; // which box the player works
        bool on;  // what they set it to
        bool manAfter;
        bool girlAfter;
    } steps[] = {
        {true, true, true, false},  {false, true, false, true},
        {true, true, true, false},  {true, false, true, false}, // the only one on cannot be turned off
        {false, true, false, true}, {false, false, false, true},
    };
    for (const auto& s : steps) {
        (s.man ? ManBox() : GirlBox()).SetIsOn(s.on);
        EXPECT_EQ(ManBox().isOn(), s.manAfter) << (s.man ? "man " : "girl ") << s.on;
        EXPECT_EQ(GirlBox().isOn(), s.girlAfter) << (s.man ? "man " : "girl ") << s.on;
    }
}

TEST_F(SettingsScreens, AStoredChoiceOfBothShowsTheOneWorn) {
    // The man wins when both are stored, matching the skin put on at launch for the same pair, so
    // the screen and the player agree.
    Launch([](engine::PreferenceStore& s) {
        s.SetInt("ManSkinOn", 1);
        s.SetInt("GirlSkinOn", 1);
    });
    Services().SendMessage("SkinMenuOpen");
    EXPECT_TRUE(ManBox().isOn());
    EXPECT_FALSE(GirlBox().isOn());
}

} // namespace
