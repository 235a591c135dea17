// SPDX-License-Identifier: GPL-3.0-or-later
// Sounds kept as 16-bit samples: what they hold, what the mixer makes of them, and what the
// game's banks take in memory.
#include "AudioTestBank.h"
#include "audio/AudioCore.h"
#include "audio/SoundEntry.h"
#include "audio/Synthesizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

using engine::AudioOutputKind;
using engine::AudioSystemOptions;
using engine::Pcm;
using engine::SoundRecipe;
using engine::Synthesizer;

namespace {

float PeakOf(const std::vector<float>& levels) {
    float peak = 0;
    for (float v : levels)
        peak = std::max(peak, std::fabs(v));
    return peak;
}

// A bank of one sound, played by two events: as it is, and a fifth up (resampled on the way).
std::string HissBank(const std::string& recipe) {
    return R"({"bank": "Depth", "sounds": {"hiss": )" + recipe + R"(},
      "events": [{"path": "event:/Plain", "volume": 0.5, "layers": [{"sound": "hiss"}]},
                 {"path": "event:/Fifth", "volume": 0.5, "layers": [{"sound": "hiss", "pitch": 7}]}]})";
}

// Kinds of sound the banks hold: tones with envelopes, filtered noise, echoes, loops, music,
// and a quiet one, which must keep its detail.
const struct RecipeCase {
    const char* name;
    const char* json;
} kRecipes[] = {
    {"tone", R"({"length": 0.4, "partials": [{"wave": "saw", "freq": 220, "freqEnd": 440,
                 "envelope": {"attack": 0.01, "decay": 0.2, "sustain": 0.3, "release": 0.1}}]})"},
    {"filtered noise with an echo",
     R"({"length": 0.5, "peak": 0.8, "filter": {"type": "lowpass", "cutoff": 900},
                 "echo": {"delay": 0.07, "feedback": 0.5, "mix": 0.4},
                 "partials": [{"wave": "noise", "duration": 0.1}]})"},
    {"quiet", R"({"length": 0.3, "gain": 0.004, "partials": [{"wave": "sine", "freq": 330}]})"},
    {"loop", R"({"length": 0.3, "loop": true, "loopCrossfade": 0.05, "partials": [{"wave": "pink"}]})"},
    {"music", R"({"music": {"tempo": 240, "beats": 4, "tracks": [{"pattern": "C4 E4 G4 C5",
                 "instrument": [{"wave": "square", "envelope": {"attack": 0.005, "release": 0.05}}]}]}})"},
};

// The game's banks, loaded without synthesising anything, and the recipe of a sound in them.
std::shared_ptr<engine::AudioCore> CoreWith(const std::string& name, const std::string& bank,
                                            engine::SampleRendering rendering) {
    AudioSystemOptions options;
    options.output = AudioOutputKind::Manual;
    options.rendering = rendering;
    auto core = std::make_shared<engine::AudioCore>(options);
    EXPECT_TRUE(core->LoadSources({{name, bank}}).empty());
    return core;
}

const engine::SoundEntry& OnlySound(const engine::AudioCore& core) {
    EXPECT_EQ(core.registry().sounds.size(), 1u);
    return *core.registry().sounds.front();
}

} // namespace

TEST(SampleDepth, EachKindOfSoundIsHeldWithinHalfAStepOfItsLevels) {
    for (const RecipeCase& c : kRecipes) {
        SCOPED_TRACE(c.name);
        auto core = CoreWith("Depth.json", HissBank(c.json), engine::SampleRendering::Never);
        const engine::SoundEntry& sound = OnlySound(*core);
        const std::vector<float> levels = Synthesizer::RenderLevels(sound.recipe, sound.seed, 0);
        Pcm pcm;
        Synthesizer::Render(sound.recipe, sound.seed, 0, true, pcm);
        ASSERT_EQ(pcm.frames, levels.size());
        ASSERT_EQ(pcm.samples.size(), levels.size());
        // Two bytes a frame, half of what 32-bit floats took.
        EXPECT_EQ(pcm.heldBytes(), 2 * pcm.frames);
        // The step is the sound's own: its loudest sample at full scale, however quiet it is.
        const float peak = PeakOf(levels);
        ASSERT_GT(peak, 0.0f);
        EXPECT_NEAR(pcm.step, peak / Pcm::kFullScale, peak * 1e-9f);
        float worst = 0;
        for (size_t i = 0; i < levels.size(); ++i)
            worst = std::max(worst, std::fabs(pcm.Level(i) - levels[i]));
        // Half a step, and the float rounding of a level near the peak.
        EXPECT_LE(worst, 0.5f * pcm.step + peak * 1e-6f);
    }
}

TEST(SampleDepth, TheMixerHearsTheSamplesWithinAStepOfTheirLevels) {
    // Half the event's volume, centred: each frame is the sound at its play position (read
    // between samples when resampled) times 0.5, within one step of the sound's peak, some 90 dB
    // under it. The mixer's output with the float levels it used to hold is that reference.
    struct Case {
        const char* event;
        double step;
    };
    // The mixer's own pitch ratio, in floats as it works it out.
    const Case events[] = {{"event:/Plain", 1.0}, {"event:/Fifth", std::pow(2.0f, 7.0f / 12.0f)}};
    for (const RecipeCase& c : kRecipes) {
        for (const Case& e : events) {
            SCOPED_TRACE(testing::Message() << c.name << ", " << e.event);
            auto core = CoreWith("Depth.json", HissBank(c.json), engine::SampleRendering::OnFirstUse);
            const engine::SoundEntry& sound = OnlySound(*core);
            const std::vector<float> levels = Synthesizer::RenderLevels(sound.recipe, sound.seed, 0);
            core->CreateInstance(e.event).Start();
            const size_t frames = std::min<size_t>(levels.size(), 12000);
            std::vector<float> out(2 * frames);
            core->Render(out);
            const float tolerance = 0.5f * PeakOf(levels) / Pcm::kFullScale + 1e-6f;
            float worst = 0;
            for (size_t i = 0; i < frames; ++i) {
                const double pos = static_cast<double>(i) * e.step;
                const size_t at = static_cast<size_t>(pos);
                float expected = 0;
                if (at < levels.size()) {
                    const float a = levels[at];
                    const float b =
                        at + 1 < levels.size() ? levels[at + 1] : (sound.recipe.loop ? levels[0] : 0.0f);
                    expected = 0.5f * (a + (b - a) * static_cast<float>(pos - static_cast<double>(at)));
                } else if (sound.recipe.loop) {
                    continue; // wrapped: the plain reference above does not follow a loop round
                }
                worst =
                    std::max({worst, std::fabs(out[2 * i] - expected), std::fabs(out[2 * i + 1] - expected)});
            }
            EXPECT_LE(worst, tolerance);
            EXPECT_GT(PeakOf(out), 0.0f);
        }
    }
}

TEST(SampleDepth, TheGamesBanksHoldTwoBytesAFrameOfEverySound) {
    std::vector<engine::BankSource> banks;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(LL_TEST_ASSET_DIR) + "/Sounds")) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        banks.push_back(
            {entry.path().filename().string(), std::string(std::istreambuf_iterator<char>(in), {})});
    }
    AudioSystemOptions options;
    options.output = AudioOutputKind::Manual;
    options.rendering = engine::SampleRendering::AtLoad;
    engine::AudioCore core(options);
    ASSERT_TRUE(core.LoadSources(banks).empty());
    size_t frames = 0;
    for (const auto& sound : core.registry().sounds)
        for (const auto& pcm : sound->variants) {
            EXPECT_FALSE(pcm->silent()) << sound->name;
            frames += pcm->frames;
        }
    EXPECT_EQ(core.sampleBytes(), 2 * frames);
    // All the game's sound: some 17.5 MB (35 MB as 32-bit floats), within what a window's
    // memory figures count on for it.
    EXPECT_LE(core.sampleBytes(), size_t{20} << 20);
}
