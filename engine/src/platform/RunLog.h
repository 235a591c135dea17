// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/OutputFile.h"
#include "engine/core/Log.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The log of a game played in a window, kept for the player's bug report: every line the game
// logs goes into NAME.log in a folder of the user's, with the logs of the runs before it beside
// it (NAME.log.1 the last one, up to kKept files in all, the oldest going as a run starts). Each
// is cut at a bound, with a last line that says so. A log that cannot be kept (a file in the
// folder's place, a folder that may not be written, a full disk) is said once on standard error,
// with the system's reason, and the game plays on without it: nobody asked for this file, so it
// never changes the run or its exit status. Standard output is left as it is.
class RunLog {
public:
    static constexpr int kKept = 5;
    static constexpr size_t kMostBytes = 1000000;

    RunLog() = default;
    ~RunLog();
    RunLog(const RunLog&) = delete;
    RunLog& operator=(const RunLog&) = delete;

    // The folder of the game's logs: $XDG_STATE_HOME/GAME, else ~/.local/state/GAME; empty where
    // neither is known.
    static std::filesystem::path DefaultFolder(const std::string& game);

    // Moves the earlier logs along, starts this run's and takes every log line from now on. False
    // (after the one warning) when it cannot; nothing is then written, and no earlier log is lost.
    bool Open(const std::filesystem::path& folder, const std::string& name, size_t mostBytes = kMostBytes);
    // Finishes the file: everything written reaches the disk. Called by the destructor too.
    void Close();

    bool isOpen() const { return _file.isOpen(); }
    const std::filesystem::path& path() const { return _path; }
    // The name of the log kept `age` runs back (0: this run's).
    static std::string FileName(const std::string& name, int age);

private:
    void Write(LogLevel level, std::string_view line);
    bool Take(const char* text, size_t size);
    void GiveUp(const std::string& what, const std::string& reason);

    OutputFile _file;
    std::filesystem::path _path;
    size_t _most = kMostBytes;
    size_t _written = 0;
    bool _cut = false;
    int _sink = -1;
};

} // namespace engine
