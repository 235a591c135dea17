// SPDX-License-Identifier: GPL-3.0-or-later
// Bank files: the game's own banks hold every path it names, and a damaged
// file is refused with an error that names the file and the field.
#include "AudioTestBank.h"

#include "engine/core/Log.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

using engine::AudioSystem;
using engine::AudioSystemOptions;

namespace {

// Loads sound banks into an audio system that renders only when told to and synthesises no
// samples, then checks what it resolves, plays and refuses. Folders go through LoadBanks, which
// returns a list of errors, and single texts through LoadBankText, which returns an empty string
// on success. LogCapture counts the warnings raised while it is alive, so where each test creates
// it decides which calls are counted. Refusals are checked from both sides: the error must point
// at the fault, and nothing from the refused bank may be found afterwards.
std::unique_ptr<AudioSystem> LengthsOnly() {
    AudioSystemOptions options;
    options.output = engine::AudioOutputKind::Manual;
    options.rendering = engine::SampleRendering::Never;
    return std::make_unique<AudioSystem>(options);
}

// Reads one path a line, skipping blank lines and those that begin with '#'. A '#' further along
// is kept, since it parts an event from its parameter. A file that cannot be opened gives an empty
// list, so the caller has to check the count.
std::vector<std::string> GamePaths() {
    std::ifstream in(std::string(LL_AUDIO_TEST_DATA) + "/GameSoundPaths.txt");
    std::vector<std::string> paths;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        paths.push_back(line);
    }
    return paths;
}

TEST(GameSoundBanks, LoadWithoutAWarning) {
    // Capture starts before the load, so that warnings raised while the banks are read are
    // counted.
    engine::LogCapture log;
    auto audio = LengthsOnly();
    EXPECT_TRUE(audio->LoadBanks(std::string(LL_TEST_ASSET_DIR) + "/Sounds").empty());
    EXPECT_EQ(log.WarningCount(), 0) << (log.lines().empty() ? "" : log.lines().front().text);
}

// Every "event:/", "bus:/", "snapshot:/", "vca:/" and "clip:/" path the game
// names, and the music's parameter ("event#parameter").
TEST(GameSoundBanks, EveryPathTheGameNamesResolves) {
    auto audio = LengthsOnly();
    audio->LoadBanks(std::string(LL_TEST_ASSET_DIR) + "/Sounds");
    const auto paths = GamePaths();
    // Without this check a missing or shortened list would let the loop pass with little or
    // nothing tried.
    ASSERT_GT(paths.size(), 60u);
    // Started after the load, so the final count covers just the lookups made below.
    engine::LogCapture log;
    for (const std::string& line : paths) {
        SCOPED_TRACE(line);
        // This must come before the "event:/" branch, because a line with a parameter begins with
        // that prefix too. For "event:/X#P" the instance is made from "event:/X" and the parameter
        // is "P".
        if (size_t hash = line.find('#'); hash != std::string::npos) {
            auto instance = audio->CreateInstance(line.substr(0, hash));
            ASSERT_TRUE(instance.isValid());
            instance.SetParameter(line.substr(hash + 1), 2.0f);
            EXPECT_EQ(instance.GetParameter(line.substr(hash + 1)), 2.0f);
            instance.Release();
        } else if (line.rfind("event:/", 0) == 0) {
            EXPECT_TRUE(audio->HasEvent(line));
        } else if (line.rfind("snapshot:/", 0) == 0) {
            EXPECT_TRUE(audio->HasSnapshot(line));
        } else if (line.rfind("bus:/", 0) == 0) {
            EXPECT_TRUE(audio->GetBus(line).isValid());
        } else if (line.rfind("vca:/", 0) == 0) {
            EXPECT_TRUE(audio->GetVca(line).isValid());
        } else if (line.rfind("clip:/", 0) == 0) {
            EXPECT_TRUE(audio->GetClip(line).isValid());
        } else {
            ADD_FAILURE() << "unknown kind of path";
        }
    }
    EXPECT_EQ(log.WarningCount(), 0);
}

TEST(GameSoundBanks, EveryEventStartsAndEndsWhenStopped) {
    auto audio = LengthsOnly();
    audio->LoadBanks(std::string(LL_TEST_ASSET_DIR) + "/Sounds");
    // Holds 4096 stereo frames, left and right interleaved.
    std::vector<float> buffer(2 * 4096);
    for (const std::string& path : audio->EventPaths()) {
        SCOPED_TRACE(path);
        auto instance = audio->CreateInstance(path);
        instance.Start();
        // The handle is released while the sound plays, yet it is still used to stop the instance
        // and to watch for its end.
        instance.Release();
        audio->Render(buffer);
        audio->Update(0);
        instance.Stop(engine::StopMode::AllowFadeOut);
        // Allows up to 200 blocks, 819,200 frames, for a fade-out to finish, and leaves as soon as
        // the instance is gone. The bound turns a sound that never ends into a failure instead of
        // a hang.
        for (int i = 0; i < 200 && instance.isValid(); ++i) {
            audio->Render(buffer);
            audio->Update(0);
        }
        EXPECT_FALSE(instance.isValid());
    }
    EXPECT_EQ(audio->liveInstanceCount(), 0);
}

// The struct holds bare pointers and owns neither text, so the bank strings have to outlive the
// tests. That is why they are constants at namespace scope and not temporaries. The label also
// becomes part of the test's name.
struct Damage {
    const char* what;
    const char* bank;
    // Every fragment must appear in the error.
    std::vector<std::string> expected;
};

// Without it, the test list shows each case as the raw bytes of its pointers.
void PrintTo(const Damage& d, std::ostream* os) {
    *os << '"' << d.what << '"';
}

class DamagedBank : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedBank, IsRefusedWithAnErrorNamingTheFileAndField) {
    const Damage& d = GetParam();
    auto audio = LengthsOnly();
    // The good bank goes in first for two reasons: the "path taken" case needs an existing
    // event:/A/Loop to collide with, and the last check needs something that a refused bank could
    // have disturbed.
    ASSERT_EQ(audio->LoadBankText("Good.json", audiotest::kCalibrationBank), "");
    engine::LogCapture log;
    const std::string error = audio->LoadBankText("assets/Sounds/Broken.json", d.bank);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // An empty error gives npos and fails as well.
    EXPECT_EQ(error.rfind("assets/Sounds/Broken.json: ", 0), 0u) << error;
    for (const std::string& fragment : d.expected)
        EXPECT_NE(error.find(fragment), std::string::npos) << error;
    // It is logged once, and nothing of the bank is kept.
    EXPECT_EQ(log.WarningCount(), 1);
    // Many of the damaged banks declare a sound bus:/Broken next to their fault, so a bank kept in
    // part would show up here.
    EXPECT_FALSE(audio->HasEvent("event:/Broken"));
    EXPECT_FALSE(audio->GetBus("bus:/Broken").isValid());
    // The good bank is untouched.
    EXPECT_TRUE(audio->HasEvent("event:/A/Loop"));
}

const char* kSound = R"("sounds": {"beep": {"length": 0.1, "partials": [{"wave": "sine"}]}})";

// Takes the members of the top-level object without their braces, so pieces can be joined with
// commas before they are wrapped.
std::string Bank(const std::string& body) {
    return "{" + body + "}";
}
// Surrounds the event with a bus and a sound that are in order, leaving the event as the only
// fault. The text goes straight into the array, so it may hold several events parted by commas.
std::string WithEvent(const std::string& event) {
    return Bank(std::string(R"("buses": [{"path": "bus:/Broken"}], )") + kSound + R"(, "events": [)" + event +
                "]");
}

// Stops inside the array, so the text fails as JSON before any field can be looked at.
const std::string kNotJson = "{ \"events\": [ ";
const std::string kFadeWord =
    WithEvent(R"({"path": "event:/Broken", "fadeOut": "slow", "layers": [{"sound": "beep"}]})");
const std::string kNoSound = WithEvent(R"({"path": "event:/Broken", "layers": [{"sound": "boop"}]})");
const std::string kNoBus =
    WithEvent(R"({"path": "event:/Broken", "bus": "bus:/Nowhere", "layers": [{"sound": "beep"}]})");
const std::string kBadPrefix = WithEvent(R"({"path": "Broken", "layers": [{"sound": "beep"}]})");
// The clash is with the good bank loaded earlier, not with another event in this text.
const std::string kTaken = WithEvent(R"({"path": "event:/A/Loop", "layers": [{"sound": "beep"}]})");
const std::string kNoLayers = WithEvent(R"({"path": "event:/Broken", "layers": []})");
const std::string kNoParameter = WithEvent(
    R"({"path": "event:/Broken", "layers": [{"sound": "beep", "when": {"parameter": "GameState", "from": 1}}]})");
// The first event is in order and the second has the fault. The error must therefore say
// events[1], and event:/Broken must still not be kept.
const std::string kMisspelt = WithEvent(
    R"({"path": "event:/Broken", "layers": [{"sound": "beep"}]}, {"path": "event:/Broken2", "volum": 1, "layers": [{"sound": "beep"}]})");
const std::string kBadWave = Bank(
    R"("sounds": {"beep": {"length": 0.1, "partials": [{"wave": "sqare"}]}}, "events": [{"path": "event:/Broken", "layers": [{"sound": "beep"}]}])");
const std::string kTooLong = Bank(
    R"("sounds": {"beep": {"length": 500, "partials": [{"wave": "sine"}]}}, "events": [{"path": "event:/Broken", "layers": [{"sound": "beep"}]}])");
const std::string kBadNote = Bank(
    R"("sounds": {"tune": {"music": {"tempo": 120, "beats": 4, "tracks": [{"instrument": [{"wave": "saw"}], "pattern": "a3 h4 c4 ."}]}}}, "events": [{"path": "event:/Broken", "layers": [{"sound": "tune"}]}])");
const std::string kNoParent = Bank(R"("buses": [{"path": "bus:/Broken", "parent": "bus:/Missing"}])");
// Both parents exist, so looking up the names finds no fault; only following the chain from bus to
// bus shows that it never reaches an end.
const std::string kCycle = Bank(
    R"("buses": [{"path": "bus:/Broken", "parent": "bus:/Loop"}, {"path": "bus:/Loop", "parent": "bus:/Broken"}])");
const std::string kVcaBus =
    Bank(R"("buses": [{"path": "bus:/Broken"}], "vcas": [{"path": "vca:/Broken", "buses": ["bus:/Gone"]}])");
const std::string kSnapshotVolume = Bank(
    R"("buses": [{"path": "bus:/Broken"}], "snapshots": [{"path": "snapshot:/Broken", "buses": {"bus:/Broken": {"volume": -1}}}])");
// Only the minimum is written. The case relies on the default maxDistance being no more than 40,
// so raising that default past 40 would make this bank acceptable.
const std::string kNearerThanDefaultFar =
    WithEvent(R"({"path": "event:/Broken", "spatial": {"minDistance": 40}, "layers": [{"sound": "beep"}]})");
const std::string kMinAboveDefaultMax = WithEvent(
    R"({"path": "event:/Broken", "parameters": [{"name": "Level", "min": 5}], "layers": [{"sound": "beep"}]})");
// The largest double is about 1.8e308, so this number is refused while the text is parsed, not by
// a range check on the volume.
const std::string kHugeNumber = Bank(R"("buses": [{"path": "bus:/Broken", "volume": 1e999}])");
const std::string kTopLevel = Bank(R"("buses": [{"path": "bus:/Broken"}], "event": [])");

INSTANTIATE_TEST_SUITE_P(
    Faults, DamagedBank,
    ::testing::Values(
        Damage{"not JSON", kNotJson.c_str(), {"not valid JSON"}},
        Damage{"number beyond a double", kHugeNumber.c_str(), {"not valid JSON", "number overflow"}},
        Damage{
            "word for a number", kFadeWord.c_str(), {"events[0].fadeOut", "expected a number, got a string"}},
        Damage{"unknown sound", kNoSound.c_str(), {"events[0].layers[0].sound", "no sound named \"boop\""}},
        Damage{"unknown bus", kNoBus.c_str(), {"events[0].bus", "no bus named \"bus:/Nowhere\""}},
        Damage{"path kind", kBadPrefix.c_str(), {"events[0].path", "must start with \"event:/\""}},
        Damage{"path taken", kTaken.c_str(), {"events[0].path", "\"event:/A/Loop\" is defined twice"}},
        Damage{"no layers", kNoLayers.c_str(), {"events[0].layers", "at least one layer"}},
        Damage{
            "unknown parameter", kNoParameter.c_str(), {"events[0].layers[0].when.parameter", "GameState"}},
        Damage{"misspelt field", kMisspelt.c_str(), {"events[1].volum", "not a known field"}},
        Damage{"unknown wave", kBadWave.c_str(), {"sounds.beep.partials[0].wave", "\"sqare\" is not a wave"}},
        Damage{"out of range", kTooLong.c_str(), {"sounds.beep.length", "outside [0.005, 120]"}},
        Damage{"bad note", kBadNote.c_str(), {"sounds.tune.music.tracks[0].pattern", "\"h4\" is not a note"}},
        Damage{"unknown parent", kNoParent.c_str(), {"buses[0].parent", "no bus named \"bus:/Missing\""}},
        Damage{"parent cycle", kCycle.c_str(), {"parent", "each other's parents"}},
        Damage{"VCA bus", kVcaBus.c_str(), {"vcas[0].buses[0]", "no bus named \"bus:/Gone\""}},
        Damage{
            "snapshot volume", kSnapshotVolume.c_str(), {"snapshots[0].buses.bus:/Broken.volume", "outside"}},
        Damage{"top level", kTopLevel.c_str(), {"event", "not a known field"}},
        // The error names the field the bank wrote, not the one left to its default.
        Damage{"min distance past the default",
               kNearerThanDefaultFar.c_str(),
               {"events[0].spatial.minDistance", "must be below maxDistance"}},
        Damage{"min past the default max",
               kMinAboveDefaultMax.c_str(),
               {"events[0].parameters[0].min", "is above max"}}),
    [](const ::testing::TestParamInfo<Damage>& p) {
        // GoogleTest allows only letters, digits and underscores here, so "bad note" becomes
        // bad_note. Labels must still differ after the replacement, because duplicate names are
        // rejected.
        std::string name;
        for (const char* c = p.param.what; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

// Inputs the fuzzer once crashed the loader with (docs/hardening.md): each is now a bank left out.
TEST(SoundBanks, WhatTheFuzzerFoundIsLeftOutWithAnError) {
    const std::filesystem::path folder = std::filesystem::path(LL_FUZZ_REGRESSIONS) / "sound_bank";
    // Counted so that an empty folder fails the test instead of passing with nothing tried.
    int inputs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // Binary mode hands over the bytes as stored, with no line-ending translation that could
        // change the input.
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // A new system for each input keeps one file's outcome from depending on those before it.
        auto audio = LengthsOnly();
        engine::LogCapture log;
        const std::string error = audio->LoadBankText("Found.json", text.str());
        EXPECT_EQ(error.rfind("Found.json: ", 0), 0u) << entry.path() << ": " << error;
        ++inputs;
    }
    EXPECT_GT(inputs, 0);
}

TEST(SoundBanks, ABankMayRouteToABusAnotherBankDefines) {
    auto audio = LengthsOnly();
    const std::string folder = audiotest::TempPath("banks-cross");
    std::filesystem::create_directories(folder);
    // "A" sorts first, yet routes to the bus that "B" defines.
    std::ofstream(folder + "/A.json") << R"({"sounds": {"s": {"length": 0.1, "partials": [{"wave": "sine"}]}},
        "events": [{"path": "event:/Cross", "bus": "bus:/FromB", "layers": [{"sound": "s"}]}]})";
    // The stream is a temporary, closed at the end of its statement, so the text is on disk before
    // LoadBanks reads the folder.
    std::ofstream(folder + "/B.json") << R"({"buses": [{"path": "bus:/FromB"}]})";
    // A third bank that cannot be parsed shows that one refusal does not take the others with it:
    // A and B must still load, with a single error for C.
    std::ofstream(folder + "/C.json") << "not json";
    engine::LogCapture log;
    auto errors = audio->LoadBanks(folder);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("C.json"), std::string::npos);
    EXPECT_TRUE(audio->HasEvent("event:/Cross"));
    EXPECT_EQ(log.Count("Sound bank left out"), 1);
}

TEST(SoundBanks, ALoopShorterThanTheDefaultCrossfadeLoads) {
    auto audio = LengthsOnly();
    // Only a crossfade the bank asks for can be too long; the default shrinks to fit.
    EXPECT_EQ(audio->LoadBankText("Short.json", R"({"sounds": {"buzz": {"length": 0.1, "loop": true,
        "partials": [{"wave": "saw", "freq": 220}]}}, "events": [{"path": "event:/Buzz", "layers": [{"sound": "buzz"}]}]})"),
              "");
    EXPECT_TRUE(audio->HasEvent("event:/Buzz"));
    // Here the crossfade is written out, 0.2 s against a 0.1 s sound, so it must be refused and
    // not shortened.
    const std::string error =
        audio->LoadBankText("Long.json", R"({"sounds": {"buzz": {"length": 0.1, "loop": true,
        "loopCrossfade": 0.2, "partials": [{"wave": "saw"}]}}})");
    EXPECT_NE(error.find("sounds.buzz.loopCrossfade: is longer than the sound"), std::string::npos) << error;
}

TEST(SoundBanks, ABankThatLeansOnALeftOutBankIsLeftOutToo) {
    auto audio = LengthsOnly();
    engine::LogCapture log;
    // Loaded together: the second bank's bus is refused, so the first cannot route to it.
    const std::string folder = audiotest::TempPath("banks-lean");
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "/A.json") << R"({"sounds": {"s": {"length": 0.1, "partials": [{"wave": "sine"}]}},
        "events": [{"path": "event:/Lean", "bus": "bus:/FromB", "layers": [{"sound": "s"}]}]})";
    // The word given as a volume gets B refused, and its bus goes with it. A has no fault of its
    // own but now routes to a bus that does not exist, which makes two errors from one mistake.
    std::ofstream(folder + "/B.json") << R"({"buses": [{"path": "bus:/FromB", "volume": "loud"}]})";
    auto errors = audio->LoadBanks(folder);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_FALSE(audio->HasEvent("event:/Lean"));
    EXPECT_FALSE(audio->GetBus("bus:/FromB").isValid());
}

} // namespace
