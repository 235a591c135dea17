// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RunLog.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iostream>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace engine {
namespace {

const char* Prefix(LogLevel level) {
    return level == LogLevel::Info ? "[info] " : "[warning] ";
}

// Made as the base folders' rules ask, for the user alone; a folder already there is left as it is.
bool MakeFolders(const fs::path& folder, std::string& reason) {
    fs::path made;
    for (const fs::path& part : folder) {
        made /= part;
        if (::mkdir(made.c_str(), 0700) == 0 || errno == EEXIST) continue;
        reason = std::strerror(errno);
        return false;
    }
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        reason = "not a folder";
        return false;
    }
    return true;
}

} // namespace

RunLog::~RunLog() {
    Close();
}

fs::path RunLog::DefaultFolder(const std::string& game) {
    // A relative base is not one: the base folders' rules say to ignore it.
    if (const char* state = std::getenv("XDG_STATE_HOME"); state && *state == '/')
        return fs::path(state) / game;
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local" / "state" / game;
    return {};
}

std::string RunLog::FileName(const std::string& name, int age) {
    return name + ".log" + (age == 0 ? "" : "." + std::to_string(age));
}

bool RunLog::Open(const fs::path& folder, const std::string& name, size_t mostBytes) {
    Close();
    _most = mostBytes;
    _written = 0;
    _cut = false;
    _path = folder / FileName(name, 0);
    std::string reason;
    if (folder.empty()) {
        GiveUp("cannot be kept", "no home folder is known");
        return false;
    }
    if (!MakeFolders(folder, reason)) {
        GiveUp("cannot be kept", reason);
        return false;
    }
    // Oldest first, each over the next older one. A log that is not there (fewer runs so far, or a
    // second copy of the game moving them at the same time) is no reason to stop; anything else
    // stops before the last run's log could be written over.
    for (int age = kKept - 1; age >= 1; --age) {
        const fs::path from = folder / FileName(name, age - 1);
        if (std::rename(from.c_str(), (folder / FileName(name, age)).c_str()) != 0 && errno != ENOENT) {
            GiveUp("cannot be kept", std::string(std::strerror(errno)) + ", moving " + from.string());
            return false;
        }
    }
    if (!_file.Open(_path.string())) {
        GiveUp("cannot be kept", _file.error());
        return false;
    }
    char started[64];
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    std::strftime(started, sizeof started, "[info] Log of the run started %Y-%m-%d %H:%M:%S %z\n", &local);
    if (!Take(started, std::strlen(started))) return false;
    _sink = Log::AddSink([this](LogLevel level, std::string_view line) { Write(level, line); });
    return true;
}

void RunLog::Close() {
    if (_sink >= 0) Log::RemoveSink(_sink);
    _sink = -1;
    if (_file.isOpen() && !_file.Close()) GiveUp("could not be finished", _file.error());
}

bool RunLog::Take(const char* text, size_t size) {
    if (_file.Write(text, size)) {
        _written += size;
        return true;
    }
    GiveUp("could not be written", _file.error());
    return false;
}

void RunLog::Write(LogLevel level, std::string_view line) {
    if (!_file.isOpen() || _cut) return;
    static constexpr char kCut[] =
        "[warning] The log stops here: it has reached its bound; the run went on\n";
    const char* prefix = Prefix(level);
    const size_t prefixSize = std::strlen(prefix);
    // The line that says so fits within the bound too, and no line is cut in the middle.
    if (_written + prefixSize + line.size() + 1 + (sizeof kCut - 1) > _most) {
        _cut = true;
        if (Take(kCut, sizeof kCut - 1) && !_file.Flush()) GiveUp("could not be written", _file.error());
        return;
    }
    // Flushed line by line, so the file holds the run up to a crash.
    if (Take(prefix, prefixSize) && Take(line.data(), line.size()) && Take("\n", 1) && !_file.Flush())
        GiveUp("could not be written", _file.error());
}

// Told once on standard error: the player did not ask for this file, and standard output is the
// game's own log, which goes on.
void RunLog::GiveUp(const std::string& what, const std::string& reason) {
    std::cerr << "[warning] The log of this run, " << _path.string() << ", " << what << " (" << reason
              << "); the game plays on without it" << std::endl;
    // Closed without a second word, and the sink stays until Close: this may be run from inside
    // the log's own call of it.
    _file.Close();
}

} // namespace engine
