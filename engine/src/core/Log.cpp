// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/core/Log.h"

#include "core/OutputFile.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <memory>

namespace engine {
namespace {

// Passes each log line to the registered sinks, then to standard output, then to an optional file,
// all kept in one shared state. A file that fails to open, write or close is dropped and the
// failure remembered, so CloseFile can still report it later. LogCapture is a sink that records
// lines for as long as it lives and can mute standard output meanwhile.
struct LogState {
    bool toStdout = true;
    std::unique_ptr<OutputFile> file;
    std::string filePath;
    // The file asked for could not be opened or written whole since it was asked for.
    bool fileFailed = false;
    struct Entry {
        int id;
        Log::Sink sink;
    };
    std::vector<Entry> sinks;
    int nextId = 1;
};

LogState& State() {
    // Built on first use, so logging from another static's initializer finds it ready.
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    return level == LogLevel::Info ? "[info] " : "[warning] ";
}

// Told on standard error, once: whoever asked for the file may well not be reading standard output.
void GiveUpFile(LogState& s, const char* what) {
    std::cerr << "[warning] The log file " << s.filePath << " " << what << " (" << s.file->error()
              << "); the rest of the log goes to standard output only" << std::endl;
    s.fileFailed = true;
    // Dropped last, since the message above reads the error from this object. Later writes then
    // skip the file.
    s.file.reset();
}

} // namespace

void Log::Write(LogLevel level, std::string_view line) {
    LogState& s = State();
    // Newest sink first. A sink must not add or remove sinks while called, as that would
    // invalidate the iterator.
    for (auto it = s.sinks.rbegin(); it != s.sinks.rend(); ++it)
        it->sink(level, line);
    if (s.toStdout) {
        std::cout << Prefix(level) << line << '\n';
        std::cout.flush();
    }
    if (s.file) {
        // Flushed line by line, so the file can be read while the run goes on.
        const char* prefix = Prefix(level);
        if (!(s.file->Write(prefix, std::char_traits<char>::length(prefix)) &&
              s.file->Write(line.data(), line.size()) && s.file->Write("\n", 1) && s.file->Flush()))
            GiveUpFile(s, "could not be written");
    }
}

bool Log::OpenFile(const std::string& path) {
    LogState& s = State();
    // Comes before the path and flag are replaced, so a failure in closing the old file is
    // reported under its own path and does not count against the new one.
    CloseFile();
    s.filePath = path;
    s.fileFailed = false;
    s.file = std::make_unique<OutputFile>();
    if (!s.file->Open(path)) {
        GiveUpFile(s, "cannot be opened");
        return false;
    }
    return true;
}

bool Log::CloseFile() {
    LogState& s = State();
    // A file given up during a write is already null here, so the result comes from the remembered
    // flag.
    if (s.file && !s.file->Close()) GiveUpFile(s, "could not be finished");
    s.file.reset();
    return !s.fileFailed;
}

void Log::SetStdoutEnabled(bool enabled) {
    State().toStdout = enabled;
}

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
        // An inner silencing capture finds output already off and stores false, so its end does
        // not unmute the outer one.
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
    for (const auto& l : _lines)
        out.push_back(l.text);
    return out;
}

bool LogCapture::Contains(std::string_view text) const {
    return Count(text) > 0;
}

int LogCapture::Count(std::string_view text) const {
    int n = 0;
    for (const auto& l : _lines) {
        // Counts lines, not occurrences: a line holding the text twice adds one.
        if (l.text.find(text) != std::string::npos) ++n;
    }
    return n;
}

int LogCapture::WarningCount() const {
    return static_cast<int>(std::count_if(_lines.begin(), _lines.end(),
                                          [](const Line& l) { return l.level == LogLevel::Warning; }));
}

} // namespace engine
