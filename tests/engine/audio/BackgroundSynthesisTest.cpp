// SPDX-License-Identifier: GPL-3.0-or-later
// Sounds synthesised on worker threads after the first frame, heard once made.
#include "AudioTestBank.h"
#include "audio/AudioCore.h"
#include "audio/SoundEntry.h"
#include "audio/SoundSynthesisQueue.h"
#include "audio/Synthesizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>
#include <string>
#include <vector>

using engine::AudioOutputKind;
using engine::AudioSystemOptions;
using engine::EventInstance;
using engine::SoundEntry;
using engine::SoundSynthesisQueue;
using engine::Synthesizer;

namespace {

float PeakOf(std::span<const float> samples) {
    float peak = 0;
    for (float v : samples)
        peak = std::max(peak, std::fabs(v));
    return peak;
}

// Windowed play's options, mixed by hand instead of by a device.
AudioSystemOptions WindowedButManual() {
    // Only the output is replaced, after ForPlay has filled in the rest, so the deferred synthesis
    // under test stays as windowed play has it.
    AudioSystemOptions options = AudioSystemOptions::ForPlay(false, 1);
    options.output = AudioOutputKind::Manual;
    return options;
}

// A sound of one tone, with its stand-ins in place, as a bank load leaves it.
std::unique_ptr<SoundEntry> ToneEntry(const std::string& name, float freq, float length) {
    auto entry = std::make_unique<SoundEntry>();
    entry->name = name;
    entry->seed = static_cast<uint64_t>(freq);
    entry->recipe.length = length;
    engine::Partial partial;
    partial.freq = freq;
    entry->recipe.partials.push_back(partial);
    for (int v = 0; v < entry->recipe.variants; ++v) {
        auto pcm = std::make_shared<engine::Pcm>();
        // Passing false leaves the samples out, giving a Pcm that reads as silent. The queue test
        // passes true for the real samples.
        Synthesizer::Render(entry->recipe, entry->seed, v, false, *pcm);
        entry->variants.push_back(std::move(pcm));
    }
    entry->rendered = true;
    entry->withSamples = true;
    return entry;
}

// Returns the first match or null. The pointer leads into the core's registry, so it must not
// outlive the core.
const SoundEntry* SoundNamed(const engine::AudioCore& core, const std::string& name) {
    for (const auto& sound : core.registry().sounds)
        if (sound->name == name) return sound.get();
    return nullptr;
}

} // namespace

TEST(BackgroundSynthesis, WindowedPlayLoadsTheBanksWithoutSynthesisingAnySound) {
    // Every sound was synthesised while the banks loaded, so the window's first frame waited for all of them.
    engine::AudioSystem audio(WindowedButManual());
    ASSERT_EQ(audio.LoadBankText("Calibration.json", audiotest::kCalibrationBank), "");
    // The bank holds two sounds, level and levelLoop, shared by all its events.
    EXPECT_EQ(audio.soundsToSynthesise(), 2u);
    EventInstance shot = audio.CreateInstance("event:/A/Shot");
    shot.Start();
    std::vector<float> early(512);
    audio.Render(early);
    EXPECT_EQ(PeakOf(early), 0.0f);
    // Starting and mixing an instance do not set the workers going; no Update has run yet, so both
    // sounds still wait.
    EXPECT_EQ(audio.soundsToSynthesise(), 2u);
}

TEST(BackgroundSynthesis, AVoiceStartedBeforeItsSoundIsMadeIsHeardFromWhereItHasGotTo) {
    // The same instance mixed with its samples there from the start.
    AudioSystemOptions reference;
    reference.output = AudioOutputKind::Manual;
    engine::AudioSystem heard(reference);
    ASSERT_EQ(heard.LoadBankText("Calibration.json", audiotest::kCalibrationBank), "");
    engine::AudioSystem background(WindowedButManual());
    ASSERT_EQ(background.LoadBankText("Calibration.json", audiotest::kCalibrationBank), "");

    std::vector<float> expected(2 * 48000), got(2 * 48000);
    for (engine::AudioSystem* audio : {&heard, &background}) {
        EventInstance shot = audio->CreateInstance("event:/A/Shot");
        shot.Start();
        shot.Release();
    }
    const size_t early = 2 * 4800;
    heard.Render(std::span<float>(expected.data(), early));
    background.Render(std::span<float>(got.data(), early));
    EXPECT_EQ(PeakOf(std::span<const float>(got.data(), early)), 0.0f);
    // The first frame's end starts the workers.
    background.Update(0);
    background.FinishSynthesis();
    EXPECT_EQ(background.soundsToSynthesise(), 0u);
    heard.Render(std::span<float>(expected.data() + early, expected.size() - early));
    background.Render(std::span<float>(got.data() + early, got.size() - early));
    EXPECT_GT(PeakOf(std::span<const float>(got.data() + early, got.size() - early)), 0.1f);
    // Same place in time, same end (the shot is half a second).
    for (size_t i = early; i < got.size(); i += 997)
        EXPECT_FLOAT_EQ(got[i], expected[i]) << "sample " << i;
}

TEST(BackgroundSynthesis, AVoiceMixedWhileItsSoundIsBeingMadeTurnsAudibleOnceItIsPublished) {
    engine::AudioSystem audio(WindowedButManual());
    ASSERT_EQ(audio.LoadBankText("Calibration.json", audiotest::kCalibrationBank), "");
    EventInstance loop = audio.CreateInstance("event:/A/Loop");
    loop.Start();
    audio.Update(0);
    // Mixing goes on beside the workers, as the device's thread does.
    std::vector<float> block(2 * 128);
    for (int i = 0; i < 1000000 && audio.soundsToSynthesise() > 0; ++i)
        audio.Render(block);
    ASSERT_EQ(audio.soundsToSynthesise(), 0u);
    audio.Render(block);
    EXPECT_GT(PeakOf(block), 0.1f);
    EXPECT_EQ(loop.playbackState(), engine::PlaybackState::Playing);
}

TEST(BackgroundSynthesis, ASoundStartedBeforeItIsMadeIsMadeFirst) {
    auto core = std::make_shared<engine::AudioCore>(WindowedButManual());
    ASSERT_TRUE(core->LoadSources({{"Calibration.json", audiotest::kCalibrationBank}}).empty());
    const SoundEntry* shot = SoundNamed(*core, "level");
    const SoundEntry* loop = SoundNamed(*core, "levelLoop");
    ASSERT_TRUE(shot && loop);
    // Left alone, the shorter loop would go first.
    EventInstance instance = core->CreateInstance("event:/A/Shot");
    instance.Start();
    core->FinishSynthesis();
    EXPECT_EQ(core->synthesis()->OrderOf(*shot), 0);
    EXPECT_EQ(core->synthesis()->OrderOf(*loop), 1);
}

TEST(BackgroundSynthesis, TheQueueMakesWhatItIsGivenInItsOrderOnlyOnceStarted) {
    struct Case {
        const char* name;
        int prioritised; // -1: none
        std::vector<int> order;
    };
    const Case cases[] = {
        {"as queued", -1, {0, 1, 2}},
        {"the last asked for", 2, {2, 0, 1}},
        {"the first asked for", 0, {0, 1, 2}},
    };
    // No workers is a browser's page: the calling thread makes them, in the same order.
    for (const int workers : {1, 0})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (workers ? ", a worker" : ", no workers"));
            std::vector<std::unique_ptr<SoundEntry>> sounds;
            sounds.reserve(3);
            for (int i = 0; i < 3; ++i)
                sounds.push_back(
                    ToneEntry("tone" + std::to_string(i), 220.0f * static_cast<float>(i + 1), 0.2f));
            SoundSynthesisQueue queue(workers);
            for (auto& s : sounds)
                queue.Add(*s);
            if (c.prioritised >= 0) queue.Prioritise(*sounds[static_cast<size_t>(c.prioritised)]);
            EXPECT_EQ(queue.pending(), 3u);
            EXPECT_EQ(queue.made(), 0u);
            for (auto& s : sounds)
                EXPECT_TRUE(s->variants[0]->silent());
            queue.Start();
            queue.WaitUntilIdle();
            EXPECT_EQ(queue.made(), 3u);
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(queue.OrderOf(*sounds[static_cast<size_t>(c.order[static_cast<size_t>(i)])]), i);
            // What the workers made is what the sound renders to anywhere.
            for (auto& s : sounds) {
                engine::Pcm direct;
                Synthesizer::Render(s->recipe, s->seed, 0, true, direct);
                EXPECT_FALSE(s->variants[0]->silent());
                EXPECT_EQ(s->variants[0]->samples, direct.samples);
            }
        }
}

// Where the platform starts no threads, sounds queued were never made: every one stayed silent.
TEST(BackgroundSynthesis, WithoutWorkersSoundsAreMadeBetweenFramesOnceStarted) {
    std::vector<std::unique_ptr<SoundEntry>> sounds;
    for (int i = 0; i < 3; ++i)
        sounds.push_back(ToneEntry("tone" + std::to_string(i), 330.0f, 0.1f));
    SoundSynthesisQueue queue(0);
    for (auto& s : sounds)
        queue.Add(*s);
    // Not before the first frame is drawn, as with workers.
    EXPECT_EQ(queue.MakeQueued(10.0), 0u);
    queue.Start();
    // A budget of nothing still makes one a turn, so the queue always moves.
    EXPECT_EQ(queue.MakeQueued(0.0), 1u);
    EXPECT_FALSE(sounds[0]->variants[0]->silent());
    EXPECT_TRUE(sounds[1]->variants[0]->silent());
    EXPECT_EQ(queue.MakeQueued(10.0), 2u);
    EXPECT_EQ(queue.pending(), 0u);
    EXPECT_EQ(queue.made(), 3u);
    // With workers the queue is theirs.
    SoundSynthesisQueue threaded(1);
    threaded.Start();
    EXPECT_EQ(threaded.MakeQueued(10.0), 0u);
}

TEST(BackgroundSynthesis, LongSoundsAreMadeOneAtATimeWhileShortOnesGoOn) {
    // Three tones of 6 s (1.1 MiB of levels each while they are made) among three short ones,
    // queued long ones first, for three workers: every worker would hold a long one at once.
    std::vector<std::unique_ptr<SoundEntry>> sounds;
    for (int i = 0; i < 3; ++i)
        sounds.push_back(ToneEntry("long" + std::to_string(i), 110.0f * static_cast<float>(i + 1), 6.0f));
    for (int i = 0; i < 3; ++i)
        sounds.push_back(ToneEntry("short" + std::to_string(i), 440.0f * static_cast<float>(i + 1), 0.2f));
    SoundSynthesisQueue queue(3);
    for (auto& s : sounds)
        queue.Add(*s);
    queue.Start();
    queue.WaitUntilIdle();
    EXPECT_EQ(queue.made(), 6u);
    EXPECT_EQ(queue.mostLongInHand(), 1u);
    for (auto& s : sounds) {
        engine::Pcm direct;
        Synthesizer::Render(s->recipe, s->seed, 0, true, direct);
        EXPECT_EQ(s->variants[0]->samples, direct.samples) << s->name;
    }
}

TEST(BackgroundSynthesis, TheHeadlessGameSynthesisesNothing) {
    auto core = std::make_shared<engine::AudioCore>(AudioSystemOptions::ForPlay(true, 1));
    core->OpenOutput();
    ASSERT_TRUE(core->LoadSources({{"Calibration.json", audiotest::kCalibrationBank}}).empty());
    EventInstance shot = core->CreateInstance("event:/A/Shot");
    shot.Start();
    for (int frame = 0; frame < 10; ++frame)
        core->Update(1.0f / 60.0f);
    EXPECT_EQ(core->soundsToSynthesise(), 0u);
    EXPECT_EQ(core->synthesis(), nullptr);
    for (const auto& sound : core->registry().sounds)
        for (const auto& pcm : sound->variants) {
            EXPECT_TRUE(pcm->silent());
            EXPECT_GT(pcm->frames, 0u);
        }
}
