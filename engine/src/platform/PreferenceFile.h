// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/FileLimit.h"

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// The file behind a preference store, and the only things the store does to it. A path may be a
// symbolic link: everything happens to the file it leads to, in that file's own folder, and the
// link stays a link. Nothing here renames, replaces or waits on anything but a regular file.
class PreferenceFile {
public:
    enum class Kind { Missing, DanglingLink, Regular, Other };
    enum class ReadResult { Read, NotRegular, TooLarge, Failed };
    // Which file a name stood for when it was looked at, so that a rename can make sure it still does.
    struct Identity {
        bool exists = false;
        uint64_t device = 0;
        uint64_t inode = 0;
        bool operator==(const Identity&) const = default;
    };

    // The game's own file holds settings and a leaderboard: anything this large is something else.
    static constexpr uint64_t kMostBytes = FileLimit::kPreferences;

    explicit PreferenceFile(std::string path = {});

    // Follows the path again, for a file that may have changed since it was last looked at.
    void Resolve();

    Kind kind() const { return _kind; }
    // What the path leads to when it is not a regular file: "a folder", "a named pipe", ...
    const std::string& what() const { return _what; }
    // The file itself: the path with its symbolic links followed.
    const std::string& target() const { return _target; }
    std::string temporary() const { return _target + ".tmp"; }
    // "a folder", "a named pipe", ... for a file's type bits.
    static std::string Describe(unsigned mode);

    // Reads the whole file without ever blocking (a pipe put there after Resolve reads as NotRegular),
    // and tells which file it read.
    ReadResult Read(std::string& text, std::string& error, Identity* read = nullptr) const;
    // Writes a temporary file beside the target, flushes it, renames it over the target and
    // flushes the folder. The target's permission bits (and owner, when allowed) are kept. The
    // target must still be the file `expected` names (or still be missing), so that what took its
    // place since it was looked at is not replaced.
    bool WriteAtomically(const std::string& text, const Identity& expected, std::string& error) const;
    // A save's writing short of its rename: the temporary file written, flushed and removed again,
    // so a folder that cannot be written or a full disk shows before anything is at stake.
    bool TryWrite(const std::string& text, std::string& error) const;
    // Renames the target to "<target>.<label>-<date>-<time>", never over an existing name, and
    // only while it is still the file `expected` names.
    std::optional<std::string> MoveAside(const std::string& label, const Identity& expected,
                                         std::string& error) const;
    // Copies the target to "<target>.<label>-<date>-<time>", never over an existing name.
    std::optional<std::string> KeepCopy(const std::string& label, std::string& error) const;
    // Removes a temporary file left by an interrupted save; returns whether there was one.
    bool RemoveLeftTemporary() const;

private:
    // Writes and flushes the temporary file beside the target; on failure it is removed again.
    bool WriteTemporary(const std::string& text, std::string& error) const;
    // Whether the target is still the file `expected` names; says what changed when not.
    bool StillThere(const Identity& expected, std::string& error) const;

    std::string _path;
    std::string _target;
    Kind _kind = Kind::Missing;
    std::string _what;
};

} // namespace engine
