// SPDX-License-Identifier: GPL-3.0-or-later
#include "PreferenceLock.h"

#include "PreferenceFile.h"
#include "platform/DurableFiles.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace fs = std::filesystem;

namespace {

// A holder that lets go removes its lock file, and a newcomer may have opened the old one just
// before: it then holds a lock on a file no longer there, sees that, and tries again.
constexpr int kMostTries = 8;

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

PreferenceLock::~PreferenceLock() {
    Release();
}

PreferenceLock::Result PreferenceLock::Take(const std::string& lockPath, std::string& why) {
    if (held() && _path == lockPath) return Result::Held;
    Release();
    why.clear();
    // The first save would make the folder; the lock needs it now.
    std::error_code ec;
    const fs::path folder = fs::path(lockPath).parent_path();
    if (!folder.empty()) fs::create_directories(folder, ec);
    for (int tries = 0; tries < kMostTries; ++tries) {
        struct stat named {};
        bool made = false;
        int fd = -1;
        if (::lstat(lockPath.c_str(), &named) == 0) {
            // Opening a device or a pipe can do things of its own; neither is looked into.
            if (!S_ISREG(named.st_mode)) {
                why = lockPath + " is " + PreferenceFile::Describe(named.st_mode) + ", not a regular file";
                return Result::Blocked;
            }
            fd = ::open(lockPath.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        } else if (errno == ENOENT) {
            fd = ::open(lockPath.c_str(), O_RDONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                        0644);
            made = fd >= 0;
        }
        if (fd < 0) {
            // Made or removed by someone else between the look and the open: look again.
            if (errno == EEXIST || errno == ENOENT) continue;
            why = lockPath + " cannot be made (" + std::strerror(errno) + ")";
            return Result::Unavailable;
        }
        struct stat opened {};
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
            why = lockPath + " is " + PreferenceFile::Describe(opened.st_mode) + ", not a regular file";
            ::close(fd);
            return Result::Blocked;
        }
        if (DurableFiles::LockExclusive(fd) != 0) {
            const int failure = errno;
            // Even a file just made stays: whoever locked it first is using it now.
            ::close(fd);
            if (failure == EWOULDBLOCK) return Result::InUse;
            why = lockPath + " cannot be locked (" + std::strerror(failure) + ")";
            return Result::Unavailable;
        }
        if (::lstat(lockPath.c_str(), &named) != 0 || !SameFile(named, opened)) {
            ::close(fd);
            continue;
        }
        _fd = fd;
        _path = lockPath;
        _made = made;
        return Result::Held;
    }
    why = lockPath + " kept changing while it was being locked";
    return Result::Unavailable;
}

void PreferenceLock::Release() {
    if (_fd < 0) return;
    if (_made) {
        // Removed while still held, and only while the name is still the file locked, so that
        // no one can lock the old file believing it is the current one.
        struct stat named {};
        struct stat opened {};
        if (::lstat(_path.c_str(), &named) == 0 && ::fstat(_fd, &opened) == 0 && SameFile(named, opened))
            ::unlink(_path.c_str());
    }
    ::close(_fd);
    _fd = -1;
    _made = false;
    _path.clear();
}

} // namespace engine
