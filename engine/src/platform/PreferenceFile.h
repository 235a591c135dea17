#pragma once
#include <optional>
#include <string>

namespace engine {

// The file behind a preference store, and the only things the store does to it. A path may be a
// symbolic link: everything happens to the file it leads to, in that file's own folder, and the
// link stays a link. Nothing here renames, replaces or waits on anything but a regular file.
class PreferenceFile {
public:
    enum class Kind { Missing, Regular, Other };
    enum class ReadResult { Read, NotRegular, Failed };

    explicit PreferenceFile(std::string path = {});

    // Follows the path again, for a file that may have changed since it was last looked at.
    void Resolve();

    Kind kind() const { return _kind; }
    // What the path leads to when it is not a regular file: "a folder", "a named pipe", ...
    const std::string& what() const { return _what; }
    // The file itself: the path with its symbolic links followed.
    const std::string& target() const { return _target; }
    std::string temporary() const { return _target + ".tmp"; }

    // Reads the whole file without ever blocking (a pipe put there after Resolve reads as NotRegular).
    ReadResult Read(std::string& text, std::string& error) const;
    // Writes a temporary file beside the target, flushes it, renames it over the target and
    // flushes the folder. The target's permission bits (and owner, when allowed) are kept.
    bool WriteAtomically(const std::string& text, std::string& error) const;
    // A save's writing short of its rename: the temporary file written, flushed and removed again,
    // so a folder that cannot be written or a full disk shows before anything is at stake.
    bool TryWrite(const std::string& text, std::string& error) const;
    // Renames the target to "<target>.<label>-<date>-<time>", never over an existing name.
    std::optional<std::string> MoveAside(const std::string& label, std::string& error) const;
    // Copies the target to "<target>.<label>-<date>-<time>", never over an existing name.
    std::optional<std::string> KeepCopy(const std::string& label, std::string& error) const;
    // Removes a temporary file left by an interrupted save; returns whether there was one.
    bool RemoveLeftTemporary() const;

private:
    // Writes and flushes the temporary file beside the target; on failure it is removed again.
    bool WriteTemporary(const std::string& text, std::string& error) const;

    std::string _path;
    std::string _target;
    Kind _kind = Kind::Missing;
    std::string _what;
};

} // namespace engine
