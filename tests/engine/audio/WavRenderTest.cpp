// SPDX-License-Identifier: GPL-3.0-or-later
// Rendering an event to a WAV file, as `--render-sound` does.
#include "AudioTestBank.h"

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <fstream>

namespace {

// Renders events and clips to WAV files through the mixer fixture, then reads them back with SDL's
// loader, so that the written bytes are judged by a second implementation. RenderToWav answers
// with an empty string on success and a message on failure, and the tests check that answer before
// they look at the sound. ReadWav turns a path into a Wav that carries either samples or the
// reason there are none. The last test damages a good render byte by byte to check the refusals
// ReadWav passes on.
struct Wav {
    uint32_t rate = 0;
    uint16_t channels = 0;
    std::vector<int16_t> samples;
    // Why SDL refused the file; empty when it read it.
    std::string error;
};

// Read by SDL's own reader, which checks the chunks our writer lays out.
Wav ReadWav(const std::string& path) {
    Wav w;
    SDL_AudioSpec layout{};
    Uint8* data = nullptr;
    Uint32 bytes = 0;
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    // The 1 hands the stream to SDL, which closes it even when loading fails, so nothing here may
    // close it again. A file that did not open stops at the first test and never reaches the
    // loader.
    if (!file || !SDL_LoadWAV_RW(file, 1, &layout, &data, &bytes)) {
        w.error = SDL_GetError();
        return w;
    }
    // There is no return here, so that the buffer SDL allocated still reaches SDL_FreeWAV below.
    if (layout.format != AUDIO_S16LSB) w.error = "not 16-bit PCM";
    w.channels = layout.channels;
    w.rate = static_cast<uint32_t>(layout.freq);
    // Samples are interleaved, two bytes each: half a second of 48000 Hz stereo is 96000 bytes and
    // gives 48000 entries. An odd last byte is dropped by the division, and the copy is sized from
    // the vector so it stays within both buffers.
    w.samples.resize(bytes / 2);
    std::memcpy(w.samples.data(), data, w.samples.size() * 2);
    SDL_FreeWAV(data);
    return w;
}

class WavRender : public audiotest::MixerFixture {
protected:
    // The fixture is built once the test is already current, so its name is available here and
    // gives each test of the fixture its own file.
    std::string file = audiotest::TempPath(
        std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".wav");
};

TEST_F(WavRender, AOneShotPlaysToItsEnd) {
    ASSERT_EQ(audio->RenderToWav("event:/A/Shot", file), "");
    Wav w = ReadWav(file);
    ASSERT_EQ(w.error, "");
    EXPECT_EQ(w.channels, 2);
    EXPECT_EQ(w.rate, 48000u);
    // Two channels of 24000 frames, which is half a second at 48000 Hz.
    EXPECT_EQ(w.samples.size(), 2u * 24000u);
    // Entry 1000 is the left channel of frame 500. A level of 0.4 gives 0.4 * 32767 = 13106.8,
    // rounded to 13107.
    EXPECT_EQ(w.samples[1000], static_cast<int16_t>(std::lround(0.4 * 32767)));
}

TEST_F(WavRender, AParameterCanBeSetFirst) {
    ASSERT_EQ(audio->RenderToWav("event:/Param?Level=2", file), "");
    Wav w = ReadWav(file);
    ASSERT_FALSE(w.samples.empty());
    // Full scale, the largest value a 16-bit sample can hold.
    EXPECT_EQ(w.samples[1000], 32767);
}

TEST_F(WavRender, ALoopPlaysSomePassesThenFadesOut) {
    ASSERT_EQ(audio->RenderToWav("event:/A/Loop", file), "");
    Wav w = ReadWav(file);
    // Four seconds (at least two passes), then the event's half-second fade.
    const double seconds = static_cast<double>(w.samples.size()) / 2.0 / 48000.0;
    // Four seconds and the half-second fade make 4.5, with a tenth of a second allowed on either
    // side.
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

TEST_F(WavRender, AFileThatCannotBeWrittenIsNamedWithTheReason) {
    // On Linux /dev/full opens normally and fails when data is written, so this covers an error
    // after opening. The missing folder below covers the open itself failing.
    EXPECT_EQ(audio->RenderToWav("clip:/Level", "/dev/full"),
              "cannot write \"/dev/full\" (No space left on device)");
    EXPECT_EQ(audio->RenderToWav("clip:/Level", file + ".missing/x.wav"),
              "cannot write \"" + file + ".missing/x.wav\" (No such file or directory)");
}

// What is no WAV file, or one cut short, is refused with SDL's reason, never read as sound.
TEST_F(WavRender, AFileThatIsNoWavIsRefusedWithAReason) {
    ASSERT_EQ(audio->RenderToWav("clip:/Level", file), "");
    std::ifstream in(file, std::ios::binary);
    const std::string whole((std::istreambuf_iterator<char>(in)), {});
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;
    };
    // Bytes 8 to 11 of a RIFF file name its form. The replacement is also four bytes long, so
    // everything after it keeps its place.
    std::string otherForm = whole;
    otherForm.replace(8, 4, "AVI ");
    std::string otherEncoding = whole;
    // The format tag is stored low byte first, so 0x34 followed by 0x12 is read as 0x1234.
    otherEncoding[20] = 0x34;
    otherEncoding[21] = 0x12;
    const Case cases[] = {
        {"text", "these are notes, not a sound", "not a Waveform file"},
        {"nothing", "", "Could not read RIFF header"},
        {"the header alone, cut", whole.substr(0, 30), "Missing data chunk"},
        {"another RIFF form", otherForm, "RIFF form type is not WAVE"},
        {"an encoding that is not PCM", otherEncoding, "Unknown WAVE format tag: 0x1234"},
    };
    for (const Case& c : cases) {
        const std::string bad = file + ".bad";
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before ReadWav opens it. Opening it again for the next case empties it first.
        std::ofstream(bad, std::ios::binary) << c.bytes;
        const Wav w = ReadWav(bad);
        EXPECT_FALSE(w.error.empty()) << c.what;
        EXPECT_NE(w.error.find(c.reason), std::string::npos) << c.what << ": " << w.error;
        EXPECT_TRUE(w.samples.empty()) << c.what;
    }
}

} // namespace
