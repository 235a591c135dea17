/*
 * Sends each log line to the registered sinks, then to stdout, then to an optional file, all kept
 * in one shared state. LogCapture builds on this: its constructor registers a sink that copies
 * lines into the object, and its destructor removes that sink.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>

namespace engine {
namespace {

struct LogState {
    bool toStdout = true;
    std::unique_ptr<std::ofstream> file;
    struct Entry {
        int id;
        Log::Sink sink;
    };
    std::vector<Entry> sinks;
    int nextId = 1;
};

// Built on first use, so logging from another file's static initializer finds it ready.
LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) { return level == LogLevel::Info ? "[info] " : "[warning] "; }

} // namespace

void Log::Write(LogLevel level, std::string_view line) {
    LogState& s = State();
    // Sinks run newest first and get the line without its prefix, even when stdout is off.
    for (auto it = s.sinks.rbegin(); it != s.sinks.rend(); ++it) it->sink(level, line);
    if (s.toStdout) {
        std::cout << Prefix(level) << line << '\n';
        std::cout.flush();
    }
    if (s.file) {
        *s.file << Prefix(level) << line << '\n';
        s.file->flush();
    }
}

bool Log::OpenFile(const std::string& path) {
    // Opened before the old file is replaced, so a failed open leaves the current log file in use.
    auto file = std::make_unique<std::ofstream>(path, std::ios::out | std::ios::trunc);
    if (!*file) return false;
    State().file = std::move(file);
    return true;
}

void Log::CloseFile() { State().file.reset(); }

void Log::SetStdoutEnabled(bool enabled) { State().toStdout = enabled; }

int Log::AddSink(Sink sink) {
    LogState& s = State();
    int id = s.nextId++;
    s.sinks.push_back({id, std::move(sink)});
    return id;
}

void Log::RemoveSink(int id) {
    auto& sinks = State().sinks;
    sinks.erase(std::remove_if(sinks.begin(), sinks.end(), [id](const auto& e) { return e.id == id; }),
                sinks.end());
}

LogCapture::LogCapture(bool silence) {
    _sinkId = Log::AddSink([this](LogLevel level, std::string_view text) {
        _lines.push_back({level, std::string(text)});
    });
    if (silence) {
        // Remembers whether stdout was on: a capture nested inside another silencing one finds it
        // off and leaves it off when it ends.
        _silenced = State().toStdout;
        Log::SetStdoutEnabled(false);
    }
}

LogCapture::~LogCapture() {
    Log::RemoveSink(_sinkId);
    if (_silenced) Log::SetStdoutEnabled(true);
}

std::vector<std::string> LogCapture::texts() const {
    std::vector<std::string> out;
    out.reserve(_lines.size());
    for (const auto& l : _lines) out.push_back(l.text);
    return out;
}

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

int LogCapture::Count(std::string_view text) const {
    int n = 0;
    for (const auto& l : _lines) {
        // A line counts once, however often the text occurs in it.
        if (l.text.find(text) != std::string::npos) ++n;
    }
    return n;
}

int LogCapture::WarningCount() const {
    return static_cast<int>(
        std::count_if(_lines.begin(), _lines.end(), [](const Line& l) { return l.level == LogLevel::Warning; }));
}

} // namespace engine
