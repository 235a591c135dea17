// Rendering an event to a WAV file, as `--render-sound` does.
#include "AudioTestBank.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

namespace {

struct Wav {
    uint32_t rate = 0;
    uint16_t channels = 0;
    std::vector<int16_t> samples;
};

Wav ReadWav(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    Wav w;
    if (bytes.size() < 44 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return w;
    std::memcpy(&w.channels, bytes.data() + 22, 2);
    std::memcpy(&w.rate, bytes.data() + 24, 4);
    uint32_t size = 0;
    std::memcpy(&size, bytes.data() + 40, 4);
    w.samples.resize(std::min<size_t>(size, bytes.size() - 44) / 2);
    std::memcpy(w.samples.data(), bytes.data() + 44, w.samples.size() * 2);
    return w;
}

class WavRender : public audiotest::MixerFixture {
protected:
    std::string file = audiotest::TempPath(std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".wav");
};

TEST_F(WavRender, AOneShotPlaysToItsEnd) {
    ASSERT_EQ(audio->RenderToWav("event:/A/Shot", file), "");
    Wav w = ReadWav(file);
    EXPECT_EQ(w.channels, 2);
    EXPECT_EQ(w.rate, 48000u);
    EXPECT_EQ(w.samples.size(), 2u * 24000u);
    EXPECT_EQ(w.samples[1000], static_cast<int16_t>(std::lround(0.4 * 32767)));
}

TEST_F(WavRender, AParameterCanBeSetFirst) {
    ASSERT_EQ(audio->RenderToWav("event:/Param?Level=2", file), "");
    Wav w = ReadWav(file);
    ASSERT_FALSE(w.samples.empty());
    EXPECT_EQ(w.samples[1000], 32767);
}

TEST_F(WavRender, ALoopPlaysSomePassesThenFadesOut) {
    ASSERT_EQ(audio->RenderToWav("event:/A/Loop", file), "");
    Wav w = ReadWav(file);
    // Four seconds (at least two passes), then the event's half-second fade.
    const double seconds = static_cast<double>(w.samples.size()) / 2.0 / 48000.0;
    EXPECT_GT(seconds, 4.4);
    EXPECT_LT(seconds, 4.6);
}

TEST_F(WavRender, WhatCannotBeRenderedIsExplained) {
    struct Case {
        const char* request;
        const char* fragment;
    };
    const Case cases[] = {
        {"event:/Nope", "no event \"event:/Nope\""},
        {"snapshot:/Duck", "is a snapshot"},
        {"clip:/Nope", "no clip"},
        {"event:/Param?Level", "PATH?PARAMETER=VALUE"},
        {"event:/Param?Level=high", "not a number"},
    };
    for (const Case& c : cases) {
        engine::LogCapture quiet;
        const std::string error = audio->RenderToWav(c.request, file);
        EXPECT_NE(error.find(c.fragment), std::string::npos) << c.request << ": " << error;
    }
}

TEST_F(WavRender, AClipRendersToo) {
    ASSERT_EQ(audio->RenderToWav("clip:/Level", file), "");
    EXPECT_EQ(ReadWav(file).samples.size(), 2u * 12000u);
}

} // namespace
