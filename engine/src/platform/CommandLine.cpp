#include "engine/platform/CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace engine {
namespace {

bool ParseInt(std::string_view text, long long& out) {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size();
}

bool ParseUnsigned(std::string_view text, uint64_t& out) {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size();
}

bool ParseDouble(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return end && *end == '\0' && !text.empty() && std::isfinite(out);
}

// The flags that take one value, written "--flag VALUE" or "--flag=VALUE".
bool TakesValue(std::string_view flag) {
    for (std::string_view f : {"--frames", "--seed", "--fixed-dt", "--prefs", "--log", "--screenshot",
                               "--input", "--record-input", "--assets", "--renderer", "--record-audio"})
        if (flag == f) return true;
    return false;
}

bool IsSwitch(std::string_view flag) {
    return flag == "--help" || flag == "--version" || flag == "--headless" || flag == "--fullscreen" ||
           flag == "--no-desktop-input" || flag == "--trace-audio";
}

} // namespace

std::string CommandLine::Usage(const std::string& program) {
    return "Usage: " + program +
           " [flags]   (a flag's value may also be written --flag=VALUE)\n"
           "  --help                 show this text\n"
           "  --version              print the version and exit\n"
           "  --headless             run without a window or sound device\n"
           "  --frames N             stop after N frames\n"
           "  --seed S               seed of the game's random numbers\n"
           "  --fixed-dt SECONDS     every frame takes exactly this long, as fast as it can\n"
           "                         (default: real time, 60 frames a second)\n"
           "  --prefs PATH           preference file (default: the per-user data folder)\n"
           "  --log PATH             also write the log to this file\n"
           "  --fullscreen           start in fullscreen (F11 toggles)\n"
           "  --screenshot PATH      render the last frame offscreen to this PNG\n"
           "  --input FILE           replay an input script (see docs/input.md)\n"
           "  --record-input FILE    write the input the run takes to FILE, as an input script\n"
           "  --no-desktop-input     ignore keyboard and gamepad play controls\n"
           "  --render-sound EVENT OUT.wav   render one sound event to a WAV file and exit\n"
           "  --assets DIR           folder of the game's data (default: the installed one beside\n"
           "                         the executable, else the build's own)\n"
           "  --renderer NAME        auto (default), software, opengl, or another SDL render driver\n"
           "  --trace-audio          log every sound request and every sound that ends, by frame\n"
           "  --record-audio OUT.wav mix the run's real sound on the frame clock into a WAV file\n";
}

std::optional<AppOptions> CommandLine::Parse(int argc, const char* const* argv, std::string& error) {
    AppOptions o;
    // A following word that is itself a flag is not taken as the value: "--prefs --headless"
    // lacks its path. "--prefs=--x" says plainly that "--x" is meant. An empty value is
    // no value either: it would quietly stand for the default.
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        std::string v;
        if (const size_t eq = a.find('='); a.rfind("--", 0) == 0 && eq != std::string_view::npos) {
            const std::string_view flag = a.substr(0, eq);
            if (!TakesValue(flag)) {
                error = IsSwitch(flag)             ? std::string(flag) + " takes no value"
                        : flag == "--render-sound" ? "--render-sound needs an event path and an output file"
                                                   : "unknown flag \"" + std::string(a) + "\"";
                return std::nullopt;
            }
            a = flag;
            v = std::string(argv[i] + eq + 1);
        } else if (TakesValue(a)) {
            if (i + 1 < argc && std::string_view(argv[i + 1]).rfind("--", 0) != 0) v = argv[++i];
        }
        if (TakesValue(a) && v.empty()) {
            error = std::string(a) + " needs a value";
            return std::nullopt;
        }
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--no-desktop-input") {
            o.desktopInput = false;
        } else if (a == "--trace-audio") {
            o.traceAudio = true;
        } else if (a == "--record-audio") {
            o.recordAudioPath = v;
        } else if (a == "--frames") {
            long long n = 0;
            if (!ParseInt(v, n) || n < 0 || n > 100000000) {
                error = "--frames takes a whole number of frames, not \"" + v + "\"";
                return std::nullopt;
            }
            o.frames = static_cast<int>(n);
        } else if (a == "--seed") {
            if (!ParseUnsigned(v, o.seed)) {
                error = "--seed takes a whole number, not \"" + v + "\"";
                return std::nullopt;
            }
            o.seedGiven = true;
        } else if (a == "--fixed-dt") {
            if (!ParseDouble(v, o.fixedDt) || o.fixedDt <= 0 || o.fixedDt > 1) {
                error = "--fixed-dt takes seconds between 0 and 1, not \"" + v + "\"";
                return std::nullopt;
            }
        } else if (a == "--renderer") {
            o.renderer = v;
        } else if (a == "--prefs") {
            o.prefsPath = v;
        } else if (a == "--log") {
            o.logPath = v;
        } else if (a == "--screenshot") {
            o.screenshotPath = v;
        } else if (a == "--input") {
            o.inputScript = v;
        } else if (a == "--record-input") {
            o.recordInputPath = v;
        } else if (a == "--assets") {
            o.assetDir = v;
        } else if (a == "--render-sound") {
            // An empty event path would fall through to starting the whole game.
            auto value = [&](int at) {
                return at < argc && argv[at][0] != '\0' && std::string_view(argv[at]).rfind("--", 0) != 0;
            };
            if (!value(i + 1) || !value(i + 2)) {
                error = "--render-sound needs an event path and an output file";
                return std::nullopt;
            }
            o.renderSoundEvent = argv[++i];
            o.renderSoundOut = argv[++i];
        } else {
            error = "unknown flag \"" + std::string(a) + "\"";
            return std::nullopt;
        }
    }
    return o;
}

} // namespace engine
