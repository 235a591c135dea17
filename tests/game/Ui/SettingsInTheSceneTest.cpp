// SPDX-License-Identifier: GPL-3.0-or-later
// The saved settings in the real game scene, from the first frame of a launch: the levels every
// sound and the music are heard at, and the skin screen's boxes; then changed on their screens,
// applied, and launched again on what was saved.
#include "game/GameFixture.h"
#include "support/SilentAudio.h"

#include "Code/Ui/MenuControler.h"
#include "Code/Ui/SettigsControler.h"
#include "Code/World/Data.h"
#include "Code/World/Game.h"
#include "Scene/GameScene.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using engine::AudioOperation;

class SettingsInTheScene : public GameFixture {
protected:
    SettingsInTheScene() {
        engine.resources().SetAssetRoot(LL_TEST_ASSET_DIR);
        audio = &testsupport::AddSilentAudio(engine, true);
        GameScene::Register(engine);
    }

    // A launch: the scene before it goes (and saves, as the game does when it quits), Data as
    // a fresh process has it, the store holding what `stored` adds, and the first frame played.
    void Launch(const std::function<void(engine::PreferenceStore&)>& stored = {}) {
        engine.Shutdown();
        Data::ResetForTests();
        if (stored) stored(*store);
        audio->ClearRecorded();
        engine.LoadSceneNow(0);
        Frames(1);
    }

    SettigsControler& Settings() { return *SceneService<SettigsControler>::Get(false); }
    engine::GameObject& Services() { return *engine.scene().Find("Services"); }
    float Vca(const char* path) { return audio->GetVca(path).GetVolume(); }
    float Heard(const char* bus) { return audio->GetBus(bus).GetAudibleVolume(); }
    // The run's music source as it will be heard: its own volume through its bus.
    float MusicSourceHeard() {
        const engine::AudioSource& source = *SceneService<Game>::Get(false)->musicSource.Get();
        return source.volume() * Heard(source.outputBus.c_str());
    }

    // The sound and music levels the player hears, every way they are reached, as expected.
    void ExpectHeard(float sound, float music) {
        for (const char* bus :
             {"bus:/SFX/Player", "bus:/SFX/Enemies", "bus:/1st_zone", "bus:/Zone_necromant"})
            EXPECT_FLOAT_EQ(Heard(bus), sound) << bus;
        EXPECT_FLOAT_EQ(Heard("bus:/Music"), music) << "the event music";
        EXPECT_FLOAT_EQ(MusicSourceHeard(), music) << "the run's music source, scaled once";
    }

    // Where in this launch's requests the first sound started, and where each VCA was last set.
    size_t FirstStart() const {
        const auto& ops = audio->recorded();
        return static_cast<size_t>(
            std::find_if(ops.begin(), ops.end(),
                         [](const AudioOperation& op) { return op.kind == AudioOperation::Kind::Start; }) -
            ops.begin());
    }
    size_t VcaSetAt(const std::string& path) const {
        const auto& ops = audio->recorded();
        for (size_t i = 0; i < ops.size(); ++i)
            if (ops[i].kind == AudioOperation::Kind::SetVcaVolume && ops[i].path == path) return i;
        return ops.size();
    }

    engine::ui::Slider& SoundSlider() { return *Settings().soundSlider.Get(); }
    engine::ui::Slider& MusicSlider() { return *Settings().musicSlider.Get(); }
    engine::ui::Toggle& SoundBox() { return *Settings().soundToggle.Get(); }
    engine::ui::Toggle& MusicBox() { return *Settings().musicToggle.Get(); }
    engine::ui::Toggle& ManBox() { return *Settings().ManSkinToggle.Get(); }
    engine::ui::Toggle& GirlBox() { return *Settings().GirlSkinToggle.Get(); }

    engine::AudioSystem* audio = nullptr;
};

struct Audio {
    bool stored; // false: a first launch, nothing in the file
    float sound;
    bool soundOn;
    float music;
    bool musicOn;
    float soundHeard;
    float musicHeard;
};

TEST_F(SettingsInTheScene, TheSavedSoundAndMusicAreHeardFromTheFirstFrame) {
    const Audio cases[] = {
        {false, 50, false, 50, false, 0, 0}, // the first launch's defaults: both off
        {true, 73, true, 73, true, 0.73f, 0.73f}, {true, 73, false, 73, true, 0, 0.73f},
        {true, 73, true, 73, false, 0.73f, 0},    {true, 100, true, 0, true, 1, 0},
        {true, 0, true, 100, true, 0, 1},         {true, 100, false, 100, false, 0, 0},
    };
    for (const Audio& c : cases) {
        SCOPED_TRACE(testing::Message() << "sound " << c.sound << (c.soundOn ? " on" : " off") << ", music "
                                        << c.music << (c.musicOn ? " on" : " off"));
        Launch([&](engine::PreferenceStore& s) {
            s.DeleteAll();
            if (!c.stored) return;
            s.SetFloat("SoundPower", c.sound);
            s.SetInt("SoundOn", c.soundOn ? 1 : 0);
            s.SetFloat("MusicPower", c.music);
            s.SetInt("MusicOn", c.musicOn ? 1 : 0);
        });
        EXPECT_FLOAT_EQ(Vca("vca:/Sound"), c.sound / 100);
        EXPECT_FLOAT_EQ(Vca("vca:/SoundOn"), c.soundOn ? 1 : 0);
        EXPECT_FLOAT_EQ(Vca("vca:/Music"), c.music / 100);
        EXPECT_FLOAT_EQ(Vca("vca:/MusicOn"), c.musicOn ? 1 : 0);
        ExpectHeard(c.soundHeard, c.musicHeard);
        // Set before the first sound of the launch (the music, the laser's hum) starts.
        ASSERT_LT(FirstStart(), audio->recorded().size()) << "the scene's loops start in its first frame";
        for (const char* vca : {"vca:/Sound", "vca:/SoundOn", "vca:/Music", "vca:/MusicOn"})
            EXPECT_LT(VcaSetAt(vca), FirstStart()) << vca;

        // The run's music joins at the same level.
        SceneService<MenuControler>::Get(false)->StartRun();
        Frames(2);
        ASSERT_TRUE(SceneService<Game>::Get(false)->musicSource.Get()->isPlaying());
        EXPECT_FLOAT_EQ(MusicSourceHeard(), c.musicHeard);
    }
}

TEST_F(SettingsInTheScene, WhatTheAudioScreenAppliesIsHeardAndHeardAgainAtTheNextLaunch) {
    const Audio cases[] = {
        {true, 73, true, 20, false, 0.73f, 0},
        {true, 0, true, 100, true, 0, 1},
        {true, 40, false, 60, true, 0, 0.6f},
    };
    for (const Audio& c : cases) {
        SCOPED_TRACE(testing::Message() << "sound " << c.sound << (c.soundOn ? " on" : " off") << ", music "
                                        << c.music << (c.musicOn ? " on" : " off"));
        Launch([](engine::PreferenceStore& s) { s.DeleteAll(); });
        Services().SendMessage("Options");
        Services().SendMessage("AudioMenuOpen");
        Frames(1);
        // The player's hand on the controls, as their clicks and drags reach them.
        SoundSlider().SetValue(c.sound);
        MusicSlider().SetValue(c.music);
        SoundBox().SetIsOn(c.soundOn);
        MusicBox().SetIsOn(c.musicOn);
        Services().SendMessage("SetAudioOptions");
        ExpectHeard(c.soundHeard, c.musicHeard);
        Services().SendMessage("AudioMenuClose");
        ExpectHeard(c.soundHeard, c.musicHeard);

        Launch();
        ExpectHeard(c.soundHeard, c.musicHeard);
        Services().SendMessage("Options");
        Services().SendMessage("AudioMenuOpen");
        EXPECT_FLOAT_EQ(SoundSlider().value(), c.sound);
        EXPECT_EQ(SoundBox().isOn(), c.soundOn);
        EXPECT_FLOAT_EQ(MusicSlider().value(), c.music);
        EXPECT_EQ(MusicBox().isOn(), c.musicOn);
        ExpectHeard(c.soundHeard, c.musicHeard);
    }
}

TEST_F(SettingsInTheScene, TheAudioScreenIsHeardAsItShowsAndClosedUnappliedPutsBackWhatWasApplied) {
    Launch([](engine::PreferenceStore& s) {
        s.SetFloat("SoundPower", 73);
        s.SetInt("SoundOn", 1);
        s.SetFloat("MusicPower", 50);
        s.SetInt("MusicOn", 1);
    });
    Services().SendMessage("Options");
    Services().SendMessage("AudioMenuOpen");
    Frames(1);
    ExpectHeard(0.73f, 0.5f);
    SoundBox().SetIsOn(false);
    ExpectHeard(0, 0.5f);
    SoundSlider().SetValue(20); // moved while switched off: still silent
    ExpectHeard(0, 0.5f);
    SoundBox().SetIsOn(true);
    ExpectHeard(0.2f, 0.5f); // switched on again at the slider's volume, not full
    MusicSlider().SetValue(90);
    ExpectHeard(0.2f, 0.9f);
    Services().SendMessage("AudioMenuClose");
    ExpectHeard(0.73f, 0.5f);
    EXPECT_FLOAT_EQ(store->GetFloat("SoundPower", -1), 73) << "nothing stored without Apply";
}

TEST_F(SettingsInTheScene, AFirstLaunchShowsTheManTickedAndApplySavesHim) {
    Launch();
    Services().SendMessage("Options");
    Services().SendMessage("SkinMenuOpen");
    EXPECT_TRUE(ManBox().isOn());
    EXPECT_FALSE(GirlBox().isOn());
    Services().SendMessage("SetSkinOptions");
    EXPECT_EQ(store->GetInt("ManSkinOn", -1), 1);
    EXPECT_EQ(store->GetInt("GirlSkinOn", -1), 0);
}

TEST_F(SettingsInTheScene, TheSkinScreenShowsTheSkinWorn) {
    constexpr int kNotStored = -1;
    const struct {
        int man;
        int girl;
        bool manTicked;
    } cases[] = {
        {0, 1, false},                        // the girl chosen and saved
        {kNotStored, 1, false},               // the girl alone in the file
        {1, 0, true},           {0, 0, true}, // neither, as an older Apply saved: the man, who is worn
        {1, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "ManSkinOn " << c.man << ", GirlSkinOn " << c.girl);
        Launch([&](engine::PreferenceStore& s) {
            s.DeleteAll();
            if (c.man != kNotStored) s.SetInt("ManSkinOn", c.man);
            if (c.girl != kNotStored) s.SetInt("GirlSkinOn", c.girl);
        });
        Services().SendMessage("Options");
        Services().SendMessage("SkinMenuOpen");
        EXPECT_EQ(ManBox().isOn(), c.manTicked);
        EXPECT_EQ(GirlBox().isOn(), !c.manTicked);
        Services().SendMessage("SetSkinOptions");
        EXPECT_EQ(store->GetInt("ManSkinOn", -1), c.manTicked ? 1 : 0);
        EXPECT_EQ(store->GetInt("GirlSkinOn", -1), c.manTicked ? 0 : 1);
    }
}

} // namespace
