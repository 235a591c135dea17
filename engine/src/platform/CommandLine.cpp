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

} // namespace

std::string CommandLine::Usage(const std::string& program) {
    return "Usage: " + program + " [flags]\n"
           "  --help                 show this text\n"
           "  --headless             run without a window or sound device\n"
           "  --frames N             stop after N frames\n"
           "  --seed S               seed of the game's random numbers\n"
           "  --fixed-dt SECONDS     every frame takes exactly this long (default: real time)\n"
           "  --prefs PATH           preference file (default: the per-user data folder)\n"
           "  --log PATH             also write the log to this file\n"
           "  --fullscreen           start in fullscreen (F11 toggles)\n"
           "  --screenshot PATH      render the last frame offscreen to this PNG\n"
           "  --input FILE           replay an input script (see docs/input.md)\n"
           "  --no-desktop-input     ignore keyboard and gamepad play controls\n"
           "  --render-sound EVENT OUT.wav   render one sound event to a WAV file and exit\n"
           "  --assets DIR           folder of the game's data (default: the built-in path)\n";
}

std::optional<AppOptions> CommandLine::Parse(int argc, const char* const* argv, std::string& error) {
    AppOptions o;
    auto need = [&](int& i, const char* flag) -> const char* {
        if (i + 1 >= argc) {
            error = std::string(flag) + " needs a value";
            return nullptr;
        }
        return argv[++i];
    };
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        const char* v = nullptr;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--no-desktop-input") {
            o.desktopInput = false;
        } else if (a == "--frames") {
            if (!(v = need(i, "--frames"))) return std::nullopt;
            long long n = 0;
            if (!ParseInt(v, n) || n < 0 || n > 100000000) {
                error = "--frames takes a whole number of frames, not \"" + std::string(v) + "\"";
                return std::nullopt;
            }
            o.frames = static_cast<int>(n);
        } else if (a == "--seed") {
            if (!(v = need(i, "--seed"))) return std::nullopt;
            if (!ParseUnsigned(v, o.seed)) {
                error = "--seed takes a whole number, not \"" + std::string(v) + "\"";
                return std::nullopt;
            }
            o.seedGiven = true;
        } else if (a == "--fixed-dt") {
            if (!(v = need(i, "--fixed-dt"))) return std::nullopt;
            if (!ParseDouble(v, o.fixedDt) || o.fixedDt <= 0 || o.fixedDt > 1) {
                error = "--fixed-dt takes seconds between 0 and 1, not \"" + std::string(v) + "\"";
                return std::nullopt;
            }
        } else if (a == "--prefs") {
            if (!(v = need(i, "--prefs"))) return std::nullopt;
            o.prefsPath = v;
        } else if (a == "--log") {
            if (!(v = need(i, "--log"))) return std::nullopt;
            o.logPath = v;
        } else if (a == "--screenshot") {
            if (!(v = need(i, "--screenshot"))) return std::nullopt;
            o.screenshotPath = v;
        } else if (a == "--input") {
            if (!(v = need(i, "--input"))) return std::nullopt;
            o.inputScript = v;
        } else if (a == "--assets") {
            if (!(v = need(i, "--assets"))) return std::nullopt;
            o.assetDir = v;
        } else if (a == "--render-sound") {
            if (i + 2 >= argc) {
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
