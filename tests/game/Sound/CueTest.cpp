// SPDX-License-Identifier: GPL-3.0-or-later
// Every cue asks the audio engine for exactly its event, kept or released, stopped as it says.
#include "SoundFixture.h"

#include "Code/Sound/Collectables_sounds.h"
#include "Code/Sound/FIRESTORM.h"
#include "Code/Sound/Laser_reset.h"
#include "Code/Sound/Minotaur_boolet_destroy.h"
#include "Code/Sound/NPC_Displacer.h"
#include "Code/Sound/NPC_NECROMANT.h"
#include "Code/Sound/NPC_SkeletNecromant.h"
#include "Code/Sound/NPC_Skeleton.h"
#include "Code/Sound/NPC_cyborg.h"
#include "Code/Sound/NPC_minotaur.h"
#include "Code/Sound/NPC_succub.h"
#include "Code/Sound/PC.h"
#include "Code/Sound/Skull_breath.h"
#include "Code/Sound/UI_sounds.h"
#include "Code/Units/Player/PlayerControler.h"

#include <functional>

using namespace soundtest;

namespace {

using Requests = std::vector<std::string>;

// Describes the expected audio requests as lists of short texts and compares them with what the
// engine recorded. The cue tests put one sound component on a bare actor, call its methods by name
// and take the recorded requests. The watcher tests run a laser and a flying succub beside a
// player whose death flags they set by hand, then count the stops. Taken empties the record as it
// reads, so tests call it first to discard what building the scene asked for.
Requests One(const std::string& path) {
    return {"create " + path, "start", "release"};
}
// The attach stands between create and start, and whole lists are compared, so a cue that started
// first and attached afterwards would fail.
Requests Attached(const std::string& path) {
    return {"create " + path, "attach", "start", "release"};
}
// The first list is taken by value and extended, so the caller's list stays unchanged and calls
// can be nested to describe longer sequences.
Requests Then(Requests a, const Requests& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The calls go in order to the same actor, and expected holds the requests of all of them
// together. An empty list means that the cue must ask for nothing.
struct CueCase {
    const char* component;
    std::vector<const char*> calls; // by name, as animation events call them
    Requests expected;
};

class Cues : public SoundFixture {
protected:
    engine::GameObject* actor = nullptr;
    // Builds a new street with one actor that carries only the named component, and returns with
    // the record emptied.
    void BuildActor(const std::string& component) {
        BuildStreet(0, {}, [&](engine::Scene& s, Game&) {
            actor = &s.CreateObject("Actor");
            // Component types are fixed at compile time, so this table turns a name into the
            // matching AddComponent call. It is built once; the lambdas capture nothing and can
            // safely outlive the call.
            static const std::map<std::string, std::function<void(engine::GameObject&)>> kAdd = {
                {"PC", [](engine::GameObject& o) { o.AddComponent<PC>(); }},
                {"Collectables_sounds", [](engine::GameObject& o) { o.AddComponent<Collectables_sounds>(); }},
                {"NPC_succub", [](engine::GameObject& o) { o.AddComponent<NPC_succub>(); }},
                {"NPC_minotaur", [](engine::GameObject& o) { o.AddComponent<NPC_minotaur>(); }},
                {"NPC_cyborg", [](engine::GameObject& o) { o.AddComponent<NPC_cyborg>(); }},
                {"UI_sounds", [](engine::GameObject& o) { o.AddComponent<UI_sounds>(); }},
                {"Minotaur_boolet_destroy",
                 [](engine::GameObject& o) { o.AddComponent<Minotaur_boolet_destroy>(); }},
                {"NPC_Skeleton", [](engine::GameObject& o) { o.AddComponent<NPC_Skeleton>(); }},
                {"NPC_SkeletNecromant", [](engine::GameObject& o) { o.AddComponent<NPC_SkeletNecromant>(); }},
                {"NPC_Displacer", [](engine::GameObject& o) { o.AddComponent<NPC_Displacer>(); }},
                {"NPC_NECROMANT", [](engine::GameObject& o) { o.AddComponent<NPC_NECROMANT>(); }},
                {"Skull_breath", [](engine::GameObject& o) { o.AddComponent<Skull_breath>(); }},
                {"FIRESTORM", [](engine::GameObject& o) { o.AddComponent<FIRESTORM>(); }},
            };
            // A name missing from the table throws here, so a misspelt row cannot go on with a
            // bare actor.
            kAdd.at(component)(*actor);
        });
        Taken(); // what the first frame asked for is not the cue's
    }
};

// A cue that is kept can be stopped later, and one that is released and forgotten cannot. PC_STOP
// alone asks for nothing, after PC_RUN it stops the steps, and PC_ULTIMATE_STOP after the male
// ultimate adds nothing because that sound was not kept. Where a stop and a new sound come from
// one call, as in succub_death, the stop comes first.
TEST_F(Cues, EachCueAsksForItsEventAsItsKindSays) {
    const std::string pc = "event:/PC/";
    const std::string npc = "event:/NPC/";
    const std::string necro = npc + "Necromant/";
    // The last row expects a stop with no earlier call in it: the fire's idle loop began in the
    // first frame, and BuildActor discarded that start from the record but left the sound held.
    const std::vector<CueCase> cases = {
        {"PC", {"PC_RUN"}, Attached(pc + "Locomotion/Footsteps")},
        {"PC", {"PC_STOP"}, {}},
        {"PC", {"PC_RUN", "PC_STOP"}, Then(Attached(pc + "Locomotion/Footsteps"), {"stop immediate"})},
        {"PC", {"PC_JUMP"}, Attached(pc + "Locomotion/Jump")},
        {"PC", {"PC_Landing"}, Attached(pc + "Locomotion/Landing")},
        {"PC", {"PC_ATTACK_STAY"}, Attached(pc + "PC_Attack_Stay")},
        {"PC", {"PC_ATTACK_RUN"}, Attached(pc + "PC_Attack_Run")},
        {"PC", {"PC_ULTIMATE", "PC_ULTIMATE_STOP"}, Then(Attached(pc + "PC_ultimate"), {"stop immediate"})},
        {"PC", {"PC_ULTIMATE_male", "PC_ULTIMATE_STOP"}, One(pc + "PC_ulty_Male")},
        {"PC", {"PC_Death_laser"}, One(pc + "Death_laser")},
        {"PC", {"PC_Death_succub"}, One(pc + "Death_succub")},
        {"PC", {"PC_Death_other"}, Attached(pc + "Death_other")},
        {"PC", {"PC_PureDamage"}, One(pc + "PC_PureDamage")},
        {"PC", {"PC_Dron_attack"}, One(pc + "Dron/Dron_attack")},
        {"PC", {"PC_Dron_res"}, One(pc + "Dron/Dron_res")},
        {"Collectables_sounds", {"Collectables_coin"}, One("event:/UI/Collectables/Coins")},
        {"Collectables_sounds", {"Collectables_box"}, One("event:/UI/Collectables/Box")},
        {"Collectables_sounds", {"Collectables_shield"}, One("event:/UI/Collectables/Shield")},
        {"Collectables_sounds", {"Collectables_scroll"}, One("event:/UI/Collectables/Scroll")},
        {"NPC_succub", {"succub_fly"}, Attached(npc + "Succub/Succub_fly")},
        {"NPC_succub", {"succub_shot"}, One(npc + "Succub/Succub_shot")},
        {"NPC_succub", {"succub_dmg"}, One(npc + "Succub/Succub_dmg")},
        {"NPC_succub",
         {"succub_fly", "succub_death"},
         Then(Attached(npc + "Succub/Succub_fly"),
              Then({"stop immediate"}, One(npc + "Succub/Succub_death")))},
        {"NPC_minotaur", {"Minotaur_shoot"}, Attached(npc + "Minotaur/Minotaur_Shot")},
        {"NPC_minotaur", {"Minotaur_melee"}, One(npc + "Minotaur/Minotaur_melee")},
        {"NPC_minotaur", {"Minotaur_death"}, One(npc + "Minotaur/Minotaur_death")},
        {"NPC_minotaur", {"Minotaur_dmg"}, One(npc + "Minotaur/Minotaur_dmg")},
        {"NPC_cyborg", {"Cyborg_dmg"}, One(npc + "Cyborg/Cyborg_dmg")},
        {"Minotaur_boolet_destroy", {"Boolet_tail"}, Attached(npc + "Minotaur/Shot_tail")},
        {"Minotaur_boolet_destroy", {"Boolet_destroy"}, {"bus bus:/Tail of SHOT fade"}},
        {"NPC_Skeleton", {"NPC_Skeletonborn"}, One(npc + "Skeleton/Skeleton_born")},
        {"NPC_Skeleton", {"NPC_SkeletonRun"}, One(npc + "Skeleton/Skeleton_run")},
        {"NPC_Skeleton", {"NPC_Skeletonmeleeattack"}, One(npc + "Skeleton/Skeleton_attack")},
        {"NPC_Skeleton", {"NPC_Skeletondmg"}, One(npc + "Skeleton/Skeleton_dmg")},
        {"NPC_Skeleton", {"NPC_SkeletonDeffdmg"}, One(npc + "Skeleton/Skeleton_deffDMG")},
        {"NPC_Skeleton", {"NPC_Skeletondeath"}, One(npc + "Skeleton/Skeleton_Death")},
        {"NPC_SkeletNecromant", {"NPC_SkeletonBigmeleeattack"}, One(npc + "NecroSkeleton/AttackBig")},
        {"NPC_SkeletNecromant", {"NPC_SkeletonSmallmeleeattack"}, One(npc + "NecroSkeleton/AttackSmall")},
        {"NPC_SkeletNecromant", {"NPC_SkeletonNecroDeath"}, One(npc + "NecroSkeleton/Death")},
        {"NPC_SkeletNecromant", {"NPC_SkeletonNecroDmg"}, One(npc + "NecroSkeleton/Damage")},
        {"NPC_Displacer", {"NPC_Displacer_born"}, One(npc + "Displacer/Displacer_born")},
        {"NPC_Displacer",
         {"NPC_DisplacerAttack", "NPC_DisplacerAttackStop"},
         Then(Attached(npc + "Displacer/Displacer_attack"), {"stop fade"})},
        {"NPC_Displacer", {"NPC_DisplacerDeath"}, One(npc + "Displacer/Displacer_death")},
        {"NPC_Displacer", {"NPC_DisplacerDMG"}, One(npc + "Displacer/Displacer_DMG")},
        {"NPC_NECROMANT", {"NPC_Necromantmeleeattack"}, One(necro + "Necromant_attack_melee")},
        {"NPC_NECROMANT", {"NPC_Necromantrangeattack"}, Attached(necro + "Necromant_attack_range")},
        {"NPC_NECROMANT", {"NPC_Necromantdmg"}, One(necro + "Necromant_damage")},
        {"NPC_NECROMANT", {"NPC_Necromantdeath"}, One(necro + "Necromant_death")},
        {"NPC_NECROMANT", {"NPC_Necromant_Summon"}, One(necro + "Necromant_Summon")},
        {"NPC_NECROMANT", {"NPC_Necromant_Fireskulldestr"}, One(necro + "Necromant_firebaldestroy")},
        {"NPC_NECROMANT", {"NPC_NecromantBoneshieldStart"}, One(necro + "Necromant_bonesshield")},
        {"NPC_NECROMANT",
         {"NPC_NecromantBoneshieldIdle", "NPC_NecromantBoneshielStop"},
         Then(Attached(necro + "Necromant_bonesshield_idle"),
              Then({"stop immediate"}, Attached(necro + "Necromant_shildDestroy")))},
        {"Skull_breath", {"Skullbreath"}, Attached("event:/Ambience/Ambeince_zone_necromant/Skull_breath2")},
        {"FIRESTORM", {"firestorm_Create"}, One("event:/Ambience/Ambience_zone_1/FirestormTest2d")},
        {"UI_sounds", {"UI_click"}, One("event:/UI/Click")},
        {"FIRESTORM",
         {"firestorm_Close"},
         Then({"stop immediate"}, One("event:/Ambience/Ambience_zone_1/Firestorm_close"))},
    };
    for (const CueCase& c : cases) {
        std::string calls;
        for (const char* call : c.calls)
            calls += std::string(call) + " ";
        SCOPED_TRACE(std::string(c.component) + ": " + calls);
        // A fresh actor for each case keeps a sound held by one row from being stopped in the
        // next.
        BuildActor(c.component);
        // The result has to be asserted: a misspelt name would reach no method and ask for
        // nothing, which is just what the row with PC_STOP alone expects.
        for (const char* call : c.calls)
            ASSERT_TRUE(actor->SendMessage(call)) << call;
        // No frame runs between the calls and this check, so the list holds only what the calls
        // themselves asked for.
        EXPECT_EQ(Taken(), c.expected);
    }
    EXPECT_EQ(log.Count("is not in the loaded sound banks"), 0) << "every path is in the banks";
}

// The second PC_RUN takes the place of the first as the kept sound, so a single PC_STOP reaches
// the second instance and sends nothing to the first.
TEST_F(Cues, ARepeatedKeptCueStopsOnlyItsLatestInstance) {
    BuildActor("PC");
    actor->SendMessage("PC_RUN");
    actor->SendMessage("PC_RUN");
    // The raw operations are read here because the texts from Taken do not say which instance was
    // meant.
    const auto& ops = audio->recorded();
    std::vector<uint64_t> created;
    for (const auto& op : ops) {
        if (op.kind == engine::AudioOperation::Kind::Create) created.push_back(op.instance);
    }
    // Stops the test before created[1] is read if there are not two instances.
    ASSERT_EQ(created.size(), 2u);
    // The ids have been copied out by now, so emptying the record that ops refers to loses
    // nothing. What follows it comes from PC_STOP alone.
    audio->ClearRecorded();
    actor->SendMessage("PC_STOP");
    ASSERT_EQ(audio->recorded().size(), 1u);
    EXPECT_EQ(audio->recorded()[0].instance, created[1]);
}

TEST_F(Cues, TheFireRoarsFromItsFirstFrameAndAgainEachTimeItIsLit) {
    BuildStreet(0, {}, [&](engine::Scene& s, Game&) {
        actor = &s.CreateObject("Fire");
        actor->AddComponent<FIRESTORM>();
        // Switched off while the street is built, so that the first lighting happens under the
        // test's control.
        actor->SetActive(false);
    });
    Taken();
    actor->SetActive(true);
    Frames(1);
    EXPECT_EQ(Taken(), Attached("event:/Ambience/Ambience_zone_1/Firestorm idle"));
    // Going off and on with no frame between still counts as a new lighting and starts the loop
    // again.
    actor->SetActive(false);
    actor->SetActive(true);
    Frames(1);
    EXPECT_EQ(Taken(), Attached("event:/Ambience/Ambience_zone_1/Firestorm idle"));
}

TEST_F(Cues, AnUnknownEventWarnsOnceAndStaysSilent) {
    BuildActor("PC");
    // An event the banks do not hold: one warning, no instance, however often it is asked for.
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(audio->CreateInstance("event:/PC/Nothing").isValid());
    EXPECT_EQ(log.Count("Sound \"event:/PC/Nothing\" is not in the loaded sound banks; it stays silent"), 1);
}

// The watchers silence the laser and the succubs' flight only once the run has ended in death.
class Watchers : public SoundFixture {
protected:
    PlayerControler* player = nullptr;
    engine::GameObject* laser = nullptr;
    engine::GameObject* succub = nullptr;
    // Leaves two kept sounds running: the laser's hum, which starts by itself, and the flight,
    // which is started by message. The record is not emptied, because one test reads these very
    // starts; the others discard them first.
    void SetUp() override {
        BuildStreet(0, {}, [&](engine::Scene& s, Game&) {
            player = &s.CreateObject("Player").AddComponent<PlayerControler>();
            laser = &s.CreateObject("Laser");
            laser->AddComponent<Laser_reset>();
            succub = &s.CreateObject("Succub");
            succub->AddComponent<NPC_succub>();
        });
        succub->SendMessage("succub_fly");
    }
    // Counts the immediate stops since the last reading and empties the record, so a second call
    // reports only newer ones. A fading stop is not counted.
    int Stops() {
        int n = 0;
        for (const std::string& r : Taken())
            n += r == "stop immediate";
        return n;
    }
};

TEST_F(Watchers, AMarkedButLivingPlayerSilencesNothing) {
    Taken();
    player->isAbsoluteDead = true;
    // Several frames are run so that a watcher reacting late would be noticed too.
    Frames(3);
    EXPECT_EQ(Stops(), 0);
}

TEST_F(Watchers, TheFinalDeathSilencesTheLaserAndTheFlightInTheSameFrame) {
    Taken();
    // Both flags are needed: the mark alone, or the death state alone, silences nothing in the
    // neighbouring tests.
    player->isAbsoluteDead = true;
    player->inDeathState = true;
    Frames(1);
    // One stop is the laser's and the other the flight's; a single frame must be enough for both.
    EXPECT_EQ(Stops(), 2);
}

// The offer sets the resurrections to 0 as it shows (the next death is the final one): a
// death that shows it is not the end, and silenced the street for the rest of a resurrected run.
TEST_F(Watchers, ADeathThatShowsTheOfferIsNotTheEndTheFinalOneIs) {
    Taken();
    player->inDeathState = true;
    // No resurrections left while in the death state looks like the end, but the player is not yet
    // marked as finally dead, so the sounds have to go on.
    game->resurectionCount = 0;
    Frames(3);
    EXPECT_EQ(Stops(), 0);
    // The death state is still set from above, so this mark completes the pair and the next frame
    // stops both sounds.
    player->isAbsoluteDead = true;
    Frames(1);
    EXPECT_EQ(Stops(), 2);
}

TEST_F(Watchers, TheLaserHumsFromItsFirstFrame) {
    // The record still holds everything since SetUp. The laser comes first because it started
    // while the street was being built, before the flight's message was sent.
    EXPECT_EQ(Taken(), Then(Attached("event:/Ambience/Ambience_zone_1/Laser"),
                            Attached("event:/NPC/Succub/Succub_fly")));
}

} // namespace

namespace {

// A kept loop outlived the object that started it: a destroyed actor's footsteps ran on.
TEST_F(Cues, AKeptSoundIsStoppedWhenItsObjectGoes) {
    BuildActor("PC");
    actor->SendMessage("PC_RUN");
    // Read while the footsteps are playing, to be compared once they are gone. Comparing with this
    // number instead of zero leaves room for other sounds that may be alive in the street.
    const int playing = audio->liveInstanceCount();
    // Discards the start of the footsteps, so the only request left to see is the stop caused by
    // destroying the actor.
    Taken();
    engine.scene().Destroy(*actor);
    // Gives the destruction and the release of the stopped instance a few frames to take effect
    // before both are checked.
    Frames(3);
    EXPECT_EQ(Taken(), Requests{"stop immediate"});
    EXPECT_LT(audio->liveInstanceCount(), playing) << "and freed once stopped";
}

} // namespace
