// SPDX-License-Identifier: GPL-3.0-or-later
// The sound zones answer the player's body entering their triggers; the music follows the areas.
#include "SoundFixture.h"

#include "Code/Units/Player/PlayerControler.h"
#include "Code/Utilits/EventBus.h"
#include "Scene/GameLayers.h"
#include "SoundScripts/Ambience_Necromant.h"
#include "SoundScripts/Ambience_stop.h"
#include "SoundScripts/Apocalypse_ambience.h"
#include "SoundScripts/MUSIC.h"
#include "SoundScripts/Necromant_zone_State.h"
#include "SoundScripts/SoundControler.h"
#include "SoundScripts/VCA_CONTROL.h"
#include "SoundScripts/VCA_TOGGLE.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

using namespace soundtest;

namespace {

using Requests = std::vector<std::string>;

// These tests move bodies between sound triggers on a test street and compare the exact audio
// requests that follow. Zones builds one street with five triggers, a player and a mob; EnterAt
// places a body, runs frames and drains the recorder through Taken, so each result holds just what
// happened since the last drain. Order matters inside a test, because a zone's requests depend on
// which sounds earlier visits left behind. Volumes builds smaller streets for the volume controls
// and drives them by messages and settings instead of movement.
class Zones : public SoundFixture {
protected:
    void SetUp() override {
        BuildStreet(0, {}, [&](engine::Scene& s, Game&) {
            // Each trigger is 4 wide and they stand 10 apart, so 6 units lie free between
            // neighbours. A body 0.6 wide therefore touches one zone at most, and x = -20 is clear
            // of them all.
            const auto zone = [&](const char* name, float x) -> engine::GameObject& {
                engine::GameObject& o = s.CreateObject(name);
                o.SetLayer(GameLayers::Number(GameLayer::Zone));
                o.SetLocalPosition({x, 0, 0});
                o.AddComponent<engine::BoxCollider>(glm::vec2{4, 4}, glm::vec2{0, 0}).SetTrigger(true);
                return o;
            };
            zone("Music", 0).AddComponent<MUSIC>();
            zone("Start_zone_ambience", 10).AddComponent<Ambience_stop>();
            zone("Necromant_zone_ambience", 20).AddComponent<Ambience_Necromant>();
            zone("Necromant_zone_state", 30).AddComponent<Necromant_zone_State>();
            zone("Apocalypse_zone_ambience", 40).AddComponent<Apocalypse_ambience>();
            body = &MakeBody(s, "Player", "Player", {-20, 0});
            player = &body->AddComponent<PlayerControler>();
            mob = &MakeBody(s, "Minotaur", "Mobs", {-20, 10});
        });
        Frames(1);
        // Drops whatever the scene requested while starting up, so that the first EnterAt in a
        // test returns only what the move caused.
        Taken();
    }
    // Both bodies share the Player layer, so the layer alone does not tell the mob from the
    // player; the tag and the PlayerControler component do.
    engine::GameObject& MakeBody(engine::Scene& s, const char* name, const char* tag, glm::vec2 at) {
        engine::GameObject& o = s.CreateObject(name);
        o.SetTag(tag);
        o.SetLayer(GameLayers::Number(GameLayer::Player));
        o.SetLocalPosition({at.x, at.y, 0});
        // Without gravity the body stays at the height it was given while the frames run, instead
        // of falling away from the zones.
        o.AddComponent<engine::Rigidbody>().SetGravityScale(0);
        o.AddComponent<engine::BoxCollider>(glm::vec2{0.6f, 1.7f}, glm::vec2{0, 0});
        return o;
    }
    // Puts the body at x in one jump, so zones lying between the old and new place are not
    // entered. The result also contains what leaving the old zone requested, since both happen
    // within the same two frames.
    Requests EnterAt(engine::GameObject& who, float x) {
        who.SetPosition({x, who.position().y, 0});
        Frames(2);
        return Taken();
    }
    engine::GameObject* body = nullptr;
    engine::GameObject* mob = nullptr;
    PlayerControler* player = nullptr;
};

TEST_F(Zones, EachZoneStartsItsSoundAndMovesTheMusic) {
    struct Case {
        const char* zone;
        float x;
        Requests expected;
        const char* logLine;
    };
    // The order of the rows is part of the test: each expected list assumes the sounds left by the
    // walk below and by the rows above it. A null logLine means the log is not checked.
    const Case cases[] = {
        {"music", 0, {"param GameState=1"}, nullptr},
        {"start",
         10,
         {"stop immediate", "create event:/Ambience/Ambience_zone_1/Ambienze background zone_1", "start",
          "release"},
         "Ambience"},
        // Its room tone plays on from the first walk there (only the apocalypse stops it); the
        // start zone stopped its mix, which starts again.
        {"necromant", 20, {"create snapshot:/assaas", "start", "param GameState=2"}, nullptr},
        {"necromant state", 30, {"create snapshot:/In_necromantzone", "start"}, nullptr},
        {"apocalypse",
         40,
         {"stop immediate", "param GameState=3",
          "create event:/Ambience/Apocalypse_zone/Apocalypse_zone_ambience", "start", "release"},
         nullptr},
    };
    // The start zone stops the Necromant's snapshot and the apocalypse its room tone: both exist
    // only once the player has been in the Necromant's zone, so the walk goes there first.
    EnterAt(*body, 20);
    EnterAt(*body, 30);
    // Leaving the state zone stops its snapshot here, before the first row. The lists returned by
    // this walk are dropped, as only the sounds it leaves behind matter.
    EnterAt(*body, -20);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        // The log keeps growing through the test, so the check compares the count before and after
        // the entry, not a total.
        const int before = c.logLine ? log.Count(c.logLine) : 0;
        EXPECT_EQ(EnterAt(*body, c.x), c.expected);
        if (c.logLine) {
            EXPECT_EQ(log.Count(c.logLine), before + 1);
        }
        // Steps out and drains the requests of leaving. Otherwise the "stop immediate" from
        // leaving the state zone at 30 would turn up in the apocalypse row's list.
        EnterAt(*body, -20);
    }
}

// A player held against something at the zone's edge goes in and out of it every few frames;
// the room tone and the mix it started still play, so no entry lays another over them.
TEST_F(Zones, GoingInAndOutOfTheNecromantsZoneLaysNoSecondRoomToneOrMix) {
    // The first entry makes two sounds: the room tone, attached and released right after its
    // start, and the snapshot, which gets no release here.
    const Requests first = {"create event:/Ambience/Ambeince_zone_necromant/Roomtone2",
                            "attach",
                            "start",
                            "release",
                            "create snapshot:/assaas",
                            "start",
                            "param GameState=2"};
    EXPECT_EQ(EnterAt(*body, 20), first);
    for (int i = 0; i < 5; ++i) {
        // The zone spans 18 to 22 and the body reaches 0.3 to each side, so at 23 its near edge is
        // at 22.7, just outside.
        EnterAt(*body, 23);
        EXPECT_EQ(EnterAt(*body, 20), Requests{"param GameState=2"}) << "entry " << i + 2;
    }
}

TEST_F(Zones, OnlyThePlayersBodyCounts) {
    for (float x : {0.0f, 10.0f, 20.0f, 30.0f, 40.0f})
        EXPECT_EQ(EnterAt(*mob, x), Requests{}) << x;
}

TEST_F(Zones, TheNecromantsStateZoneStartsAFreshSnapshotEachTimeAndStopsTheLatest) {
    // The second pass shows that the zone creates its snapshot anew and does not restart the first
    // one.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(EnterAt(*body, 30), (Requests{"create snapshot:/In_necromantzone", "start"}));
        EXPECT_EQ(EnterAt(*body, -20), Requests{"stop immediate"});
    }
}

TEST_F(Zones, TheFinalDeathSilencesTheZonesAndTheMusicEveryFrame) {
    player->isAbsoluteDead = true;
    Frames(2);
    EXPECT_EQ(Taken(), Requests{}) << "marked, but alive";
    // Both flags are needed: isAbsoluteDead alone produced no request in two frames. The body
    // stands outside every zone, so the silencing does not depend on a trigger.
    player->inDeathState = true;
    Frames(1);
    const Requests stopped = {"bus bus:/1st_zone fade", "bus bus:/Music fade",
                              "bus bus:/Zone_necromant fade"};
    // Taken also empties the recorder, so the next comparison sees one frame's requests; two
    // undrained frames would give six entries instead of three.
    EXPECT_EQ(Taken(), stopped);
    Frames(1);
    EXPECT_EQ(Taken(), stopped) << "and again in every later frame";
}

TEST_F(Zones, RestartStopsTheStartZoneAndTheMusic) {
    engine::GameObject* start = engine.scene().Find("Start_zone_ambience");
    // No frame runs between the message and the check, so both buses must be stopped within the
    // call itself.
    ASSERT_TRUE(start->SendMessage("Restart"));
    EXPECT_EQ(Taken(), (Requests{"bus bus:/1st_zone fade", "bus bus:/Music fade"}));
}

class Volumes : public SoundFixture {};

TEST_F(Volumes, SlidersAndTogglesSetTheirVcaOnTheStoredScale) {
    engine::GameObject* slider = nullptr;
    engine::GameObject* toggle = nullptr;
    BuildStreet(0, {}, [&](engine::Scene& s, Game&) {
        engine::GameObject& canvas = s.CreateObject("Canvas");
        canvas.AddComponent<engine::ui::Canvas>();
        slider = &s.CreateObject("MusicSlider", &canvas);
        slider->AddComponent<engine::ui::RectTransform>();
        slider->AddComponent<VCA_CONTROL>().VcaName = "Music";
        toggle = &s.CreateObject("SoundToggle", &canvas);
        toggle->AddComponent<engine::ui::RectTransform>();
        toggle->AddComponent<engine::ui::Toggle>();
        toggle->AddComponent<VCA_TOGGLE>().VcatoggleName = "Sound";
    });
    // Clears the requests made while the street was built, leaving only those of the messages
    // below.
    Taken();
    slider->SendMessage("SetVolume", 50.0f);
    EXPECT_EQ(Taken(), Requests{"vca vca:/Music=0.5"}) << "the stored 50 is half volume";
    auto* t = toggle->GetComponent<engine::ui::Toggle>();
    // SetToggle carries no value, so the toggle's state has to be set before the message is sent.
    // SetIsOn itself must record nothing: two messages give exactly two requests, 0 for off and 1
    // for on.
    t->SetIsOn(false);
    toggle->SendMessage("SetToggle");
    t->SetIsOn(true);
    toggle->SendMessage("SetToggle");
    EXPECT_EQ(Taken(), (Requests{"vca vca:/Sound=0", "vca vca:/Sound=1"}));
}

TEST_F(Volumes, AnAudioSourceFollowsTheSoundSetting) {
    engine::AudioSource* source = nullptr;
    BuildStreet(0, {}, [&](engine::Scene& s, Game&) {
        engine::GameObject& o = s.CreateObject("Source");
        source = &o.AddComponent<engine::AudioSource>();
        o.AddComponent<SoundControler>();
    });
    // The setting runs from 0 to 100 and the source's volume from 0 to 1, so 40 becomes 0.4. It
    // must arrive at once, as no frame runs before the check.
    EventBus::SetSound(40);
    EXPECT_FLOAT_EQ(source->volume(), 0.4f);
    EventBus::SetSound(0);
    EXPECT_FLOAT_EQ(source->volume(), 0.0f);
}

} // namespace
