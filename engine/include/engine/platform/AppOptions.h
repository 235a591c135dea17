// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// What the command line asked the application to do.
struct AppOptions {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool fullscreen = false;
    // -1: run until the window is closed or the game quits.
    int frames = -1;
    bool seedGiven = false;
    uint64_t seed = 0;
    // 0: frames take as long as they really take.
    double fixedDt = 0;
    std::string prefsPath;
    std::string logPath;
    std::string screenshotPath;
    std::string inputScript;
    // The input the run takes from its devices (and its script), written as an input script.
    std::string recordInputPath;
    bool desktopInput = true;
    std::string renderSoundEvent;
    std::string renderSoundOut;
    std::string assetDir;
    // One log line for every sound request and every sound that ends.
    bool traceAudio = false;
    // The run's real sound, mixed on the frame clock, into this WAV file.
    std::string recordAudioPath;
    // "auto", or the name of one of SDL's render drivers ("software", "opengl", ...).
    std::string renderer = "auto";
};

} // namespace engine
