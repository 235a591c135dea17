// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/platform/CommandLine.h"

#include "platform/ManualFormatter.h"
#include "platform/UsageFormatter.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <unordered_map>

namespace engine {
namespace {

// Succeeds only if the whole text is one number: "12x" stops before the x and is refused, as are
// an empty text, a leading space or plus sign, and a number too large for the type.
bool ParseInt(std::string_view text, long long& out) {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size();
}

// A minus sign is refused rather than wrapped round to a huge value.
bool ParseUnsigned(std::string_view text, uint64_t& out) {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size();
}

// Takes a std::string because strtod needs the terminating zero. The finite check turns away
// "inf", "nan" and overflowing input such as "1e999", which strtod itself accepts.
bool ParseDouble(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return end && *end == '\0' && !text.empty() && std::isfinite(out);
}

// A flag that just stores its value.
CommandLine::Take Store(std::string& into) {
    return [&into](const std::string& value, std::string&) {
        into = value;
        return true;
    };
}

} // namespace

struct CommandLine::Flag {
    CLI::Option* option = nullptr;
    std::string name;
    // 0 for a switch.
    int values = 0;
    std::function<bool(const std::vector<std::string>&, std::string&)> take;
    std::string missing;
};

CommandLine::CommandLine(std::string program)
    : _program(std::move(program)), _app(std::make_unique<CLI::App>("", _program)) {
    // The help is a flag of the table like the others, and its text is ours.
    _app->set_help_flag();
    // Words that are no flag are collected and named, one message, rather than thrown as CLI11's.
    _app->allow_extras();
    _app->formatter(std::make_shared<UsageFormatter>());
}

CommandLine::~CommandLine() = default;

void CommandLine::Add(const std::string& name, const std::string& value, const std::string& help, int values,
                      std::function<bool(const std::vector<std::string>&, std::string&)> take,
                      std::string missing) {
    auto flag = std::make_unique<Flag>();
    flag->option = values == 0 ? _app->add_flag(name, help) : _app->add_option(name, help);
    flag->option->type_name(value);
    if (values > 0) flag->option->expected(values)->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    flag->name = flag->option->get_name();
    flag->values = values;
    flag->take = std::move(take);
    flag->missing = missing.empty() ? flag->name + " needs a value" : std::move(missing);
    _flags.push_back(std::move(flag));
}

void CommandLine::AddSwitch(const std::string& name, const std::string& help, std::function<void()> on) {
    Add(name, "", help, 0,
        [on = std::move(on)](const std::vector<std::string>&, std::string&) {
            on();
            return true;
        },
        {});
}

void CommandLine::AddValue(const std::string& name, const std::string& value, const std::string& help,
                           Take take, const std::string& missing) {
    Add(
        name, value, help, 1,
        [take = std::move(take)](const std::vector<std::string>& v, std::string& error) {
            return take(v[0], error);
        },
        missing);
}

void CommandLine::AddCheck(Check check) {
    _checks.push_back(std::move(check));
}

void CommandLine::AddEngineFlags(AppOptions& o) {
    AddSwitch("--help,-h", "show this text", [&o] { o.help = true; });
    AddSwitch("--version", "print the version and exit", [&o] { o.version = true; });
    AddSwitch("--headless", "run without a window or sound device", [&o] { o.headless = true; });
    AddValue("--frames", "N", "stop after N frames", [&o](const std::string& v, std::string& error) {
        long long n = 0;
        if (!ParseInt(v, n) || n < 0 || n > 100000000) {
            error = "--frames takes a whole number of frames, not \"" + v + "\"";
            return false;
        }
        o.frames = static_cast<int>(n);
        return true;
    });
    AddValue("--seed", "S", "seed of the game's random numbers",
             [&o](const std::string& v, std::string& error) {
                 if (!ParseUnsigned(v, o.seed)) {
                     error = "--seed takes a whole number, not \"" + v + "\"";
                     return false;
                 }
                 o.seedGiven = true;
                 return true;
             });
    AddValue(
        "--fixed-dt", "SECONDS",
        "every frame takes exactly this long, as fast as it can\n(default: real time, 60 frames a second)",
        [&o](const std::string& v, std::string& error) {
            if (!ParseDouble(v, o.fixedDt) || o.fixedDt <= 0 || o.fixedDt > 1) {
                error = "--fixed-dt takes seconds between 0 and 1, not \"" + v + "\"";
                return false;
            }
            return true;
        });
    AddValue("--prefs", "PATH", "preference file (default: the per-user data folder)", Store(o.prefsPath));
    AddValue("--log", "PATH", "also write the log to this file", Store(o.logPath));
    AddSwitch("--fullscreen", "start in fullscreen (F11 toggles)", [&o] { o.fullscreen = true; });
    AddValue("--screenshot", "PATH", "render the last frame offscreen to this PNG", Store(o.screenshotPath));
    AddValue("--input", "FILE", "replay an input script (see docs/input.md)", Store(o.inputScript));
    AddValue("--record-input", "FILE", "write the input the run takes to FILE, as an input script",
             Store(o.recordInputPath));
    AddSwitch("--no-desktop-input", "ignore keyboard and gamepad play controls",
              [&o] { o.desktopInput = false; });
    // An empty event path would fall through to starting the whole game: the shape check refuses it.
    Add(
        "--render-sound", "EVENT OUT.wav", "render one sound event to a WAV file and exit", 2,
        [&o](const std::vector<std::string>& v, std::string&) {
            o.renderSoundEvent = v[0];
            o.renderSoundOut = v[1];
            return true;
        },
        "--render-sound needs an event path and an output file");
    AddValue(
        "--assets", "DIR",
        "folder of the game's data (default: the installed one beside\nthe executable, else the build's own)",
        Store(o.assetDir));
    AddValue("--renderer", "NAME", "auto (default), software, opengl, or another SDL render driver",
             Store(o.renderer));
    AddSwitch("--trace-audio", "log every sound request and every sound that ends, by frame",
              [&o] { o.traceAudio = true; });
    AddValue("--record-audio", "OUT.wav", "mix the run's real sound on the frame clock into a WAV file",
             Store(o.recordAudioPath));
}

CommandLine::Flag* CommandLine::Find(const std::string& word) const {
    for (const auto& flag : _flags)
        if (flag->option->check_name(word)) return flag.get();
    return nullptr;
}

// What a value is, which CLI11 decides otherwise: a following word that starts with "--" is never
// taken as one ("--prefs --headless" lacks its path; CLI11 would write preferences to
// "--headless"), an empty one is none (it would quietly stand for the default), and any other word
// is one, "-x" too. "--flag=VALUE" gives any value. So that the two spellings read alike, a value
// is checked here and CLI11 gets only flags with whole values.
bool CommandLine::Shape(int argc, const char* const* argv, std::vector<std::string>& words,
                        std::string& error) const {
    auto isValue = [&](int at) {
        return at < argc && argv[at][0] != '\0' && std::string_view(argv[at]).rfind("--", 0) != 0;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (const size_t eq = word.find('='); word.rfind("--", 0) == 0 && eq != std::string::npos) {
            // An unknown flag goes on whole, to be named as it was written.
            if (const Flag* flag = Find(word.substr(0, eq))) {
                if (flag->values == 0) {
                    error = flag->name + " takes no value";
                    return false;
                }
                if (flag->values > 1 || eq + 1 == word.size()) {
                    error = flag->missing;
                    return false;
                }
            }
            words.push_back(word);
            continue;
        }
        words.push_back(word);
        const Flag* flag = Find(word);
        for (int v = 0; flag && v < flag->values; ++v) {
            if (!isValue(i + 1)) {
                error = flag->missing;
                return false;
            }
            words.push_back(argv[++i]);
        }
    }
    return true;
}

bool CommandLine::Read(int argc, const char* const* argv, std::string& error) {
    std::vector<std::string> words;
    if (!Shape(argc, argv, words, error)) return false;
    try {
        // CLI11 takes the words last first.
        _app->parse(std::vector<std::string>(words.rbegin(), words.rend()));
    } catch (const CLI::ParseError& e) {
        error = e.what();
        return false;
    }
    if (const std::vector<std::string> unknown = _app->remaining(); !unknown.empty()) {
        error = "unknown flag \"" + unknown.front() + "\"";
        return false;
    }
    // The values in the order they were given, so the first bad one is the one named and the last
    // of a flag given twice is the one kept.
    std::unordered_map<const CLI::Option*, size_t> taken;
    const std::vector<CLI::Option*>& order = _app->parse_order();
    for (size_t i = 0; i < order.size(); ++i) {
        const CLI::Option* option = order[i];
        const auto flag = std::find_if(_flags.begin(), _flags.end(),
                                       [option](const auto& f) { return f->option == option; });
        if (flag == _flags.end()) continue;
        const int count = std::max(1, (*flag)->values);
        size_t& at = taken[option];
        const std::vector<std::string>& results = option->results();
        std::vector<std::string> values(results.begin() + static_cast<std::ptrdiff_t>(at),
                                        results.begin() + static_cast<std::ptrdiff_t>(at + count));
        at += count;
        // Each value of a flag with two is an entry of its own in the order.
        i += count - 1;
        if (!(*flag)->take(values, error)) return false;
    }
    for (const Check& check : _checks)
        if (!check(error)) return false;
    return true;
}

std::string CommandLine::Usage() const {
    return _app->help();
}

std::string CommandLine::ManualOptions() const {
    return ManualFormatter().make_help(_app.get(), _program, CLI::AppFormatMode::Normal);
}

std::optional<AppOptions> CommandLine::Parse(int argc, const char* const* argv, std::string& error) {
    AppOptions o;
    CommandLine line(argc > 0 ? argv[0] : "");
    line.AddEngineFlags(o);
    if (!line.Read(argc, argv, error)) return std::nullopt;
    return o;
}

std::string CommandLine::Usage(const std::string& program) {
    AppOptions o;
    CommandLine line(program);
    line.AddEngineFlags(o);
    return line.Usage();
}

} // namespace engine
