// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

namespace engine {

// Keeps a second running copy of a program off a preference file the first one is using: an
// advisory lock (flock) on a small file beside it, "<file>.lock", held while the store lives.
// The kernel lets go of it when the process ends however it ends, so a killed copy blocks no
// later launch. A lock file this process made is removed again when it lets go; one it found
// (left by a killed copy, or anyone's file of that name) is never removed or written.
class PreferenceLock {
public:
    enum class Result {
        Held,        // this process holds it
        InUse,       // someone else holds it: another process, or another lock in this one
        Blocked,     // something that is not a regular file has the lock file's name
        Unavailable, // no lock file can be made there (a folder that cannot be written, ...)
    };

    PreferenceLock() = default;
    ~PreferenceLock();
    PreferenceLock(const PreferenceLock&) = delete;
    PreferenceLock& operator=(const PreferenceLock&) = delete;

    // Takes the lock on `lockPath` without waiting (keeps it when already held there). `why`
    // tells what stood in the way for Blocked and Unavailable.
    Result Take(const std::string& lockPath, std::string& why);
    void Release();

    bool held() const { return _fd >= 0; }
    const std::string& path() const { return _path; }

private:
    int _fd = -1;
    std::string _path;
    // Whether this process made the lock file, and so may remove it.
    bool _made = false;
};

} // namespace engine
