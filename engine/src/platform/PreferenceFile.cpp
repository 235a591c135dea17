// SPDX-License-Identifier: GPL-3.0-or-later
#include "PreferenceFile.h"

#include "platform/DurableFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace fs = std::filesystem;

namespace {

// Linux gives up following links after 40; so do we, and call it a loop.
constexpr int kMostLinksFollowed = 40;

// Local time to the second, so two calls can give the same text; the callers add a number when the
// name is taken.
std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

std::string FolderOf(const std::string& path) {
    fs::path p(path);
    return p.has_parent_path() ? p.parent_path().string() : std::string(".");
}

bool WriteAll(int fd, const std::string& data) {
    const char* p = data.data();
    size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

void SyncFolder(const std::string& folder) {
    DurableFiles::SyncFolder(folder);
}

// A new file that did not exist before, with the given mode (umask aside), or -1.
int CreateNew(const std::string& path) {
    // O_EXCL fails with EEXIST if anything has the name, a dangling link included, so a file
    // already there is not overwritten; KeepCopy, which tries one name after another, counts on
    // that error.
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
}

// Writes the text to a file just made, with the mode and owner of `like` when given; errno tells a failure.
bool WriteNewFile(int fd, const std::string& text, const struct stat* like) {
    if (like) {
        // A game run as root keeps the player's file theirs; anyone else cannot change owners and need not.
        if ((like->st_uid != ::geteuid() || like->st_gid != ::getegid()) &&
            ::fchown(fd, like->st_uid, like->st_gid) != 0) {
            errno = 0; // the file is still written, only with the writer as its owner
        }
        // After the owner: changing the owner clears set-id bits, which the file should keep.
        ::fchmod(fd, like->st_mode & 07777);
    }
    if (!WriteAll(fd, text) || ::fsync(fd) != 0) {
        // close may change errno, which the caller turns into its message. The descriptor is
        // closed on every path, so callers must not close it again.
        const int failure = errno;
        ::close(fd);
        errno = failure;
        return false;
    }
    return ::close(fd) == 0;
}

PreferenceFile::Identity IdentityOf(const struct stat& st) {
    return {true, static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino)};
}

} // namespace

std::string PreferenceFile::Describe(unsigned mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISLNK(mode)) return "a symbolic link";
    return "not a regular file";
}

PreferenceFile::PreferenceFile(std::string path) : _path(std::move(path)) {
    Resolve();
}

void PreferenceFile::Resolve() {
    _target = _path;
    _kind = Kind::Missing;
    _what.clear();
    if (_path.empty()) return;
    for (int followed = 0;; ++followed) {
        struct stat st {};
        if (::lstat(_target.c_str(), &st) != 0) {
            if (errno == ENOENT || errno == ENOTDIR) {
                // A link leads to a name the player chose for something else, or for nothing yet:
                // making a file there could put one anywhere a link can point.
                if (followed > 0) _kind = Kind::DanglingLink;
                return;
            }
            _kind = Kind::Other;
            _what = std::string("out of reach (") + std::strerror(errno) + ")";
            return;
        }
        if (S_ISREG(st.st_mode)) {
            _kind = Kind::Regular;
            return;
        }
        if (!S_ISLNK(st.st_mode)) {
            _kind = Kind::Other;
            _what = Describe(st.st_mode);
            return;
        }
        if (followed == kMostLinksFollowed) {
            _kind = Kind::Other;
            _what = "a loop of symbolic links";
            return;
        }
        std::error_code ec;
        fs::path link = fs::read_symlink(_target, ec);
        if (ec) {
            _kind = Kind::Other;
            _what = "a symbolic link that cannot be read (" + ec.message() + ")";
            return;
        }
        _target = link.is_absolute() ? link.string() : (fs::path(FolderOf(_target)) / link).string();
    }
}

PreferenceFile::ReadResult PreferenceFile::Read(std::string& text, std::string& error, Identity* read) const {
    text.clear();
    if (read) *read = {};
    // Non-blocking, so that a pipe swapped in since Resolve can never hold the launch.
    int fd = ::open(_target.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ELOOP) return ReadResult::NotRegular;
        error = std::strerror(errno);
        return ReadResult::Failed;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return ReadResult::NotRegular;
    }
    if (read) *read = IdentityOf(st);
    if (static_cast<uint64_t>(st.st_size) > kMostBytes) {
        ::close(fd);
        error = FileLimit::TooLarge(static_cast<uint64_t>(st.st_size), kMostBytes);
        return ReadResult::TooLarge;
    }
    char buf[65536];
    for (;;) {
        // A file still growing past the limit is no more ours than one that started there.
        if (text.size() > kMostBytes) {
            ::close(fd);
            text.clear();
            error = FileLimit::TooLarge(0, kMostBytes);
            return ReadResult::TooLarge;
        }
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = std::strerror(errno);
            ::close(fd);
            return ReadResult::Failed;
        }
        if (n == 0) break;
        text.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return ReadResult::Read;
}

bool PreferenceFile::WriteTemporary(const std::string& text, std::string& error) const {
    std::error_code ec;
    fs::create_directories(FolderOf(_target), ec);
    const std::string temp = temporary();
    // CreateNew refuses a name in use, so what a broken-off save left behind has to go first.
    RemoveLeftTemporary();
    struct stat old {};
    const bool hadFile = ::lstat(_target.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    int fd = CreateNew(temp);
    if (fd < 0) {
        error = "cannot write " + temp + " (" + std::strerror(errno) + ")";
        return false;
    }
    if (!WriteNewFile(fd, text, hadFile ? &old : nullptr)) {
        error = "writing " + temp + " failed (" + std::strerror(errno) + ")";
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

bool PreferenceFile::StillThere(const Identity& expected, std::string& error) const {
    struct stat st {};
    Identity now;
    if (::lstat(_target.c_str(), &st) == 0) {
        now = IdentityOf(st);
    } else if (errno != ENOENT) {
        error = _target + " cannot be looked at (" + std::strerror(errno) + ")";
        return false;
    }
    if (now == expected) return true;
    error =
        _target + (expected.exists ? " was replaced" : " was made") + " by something else since it was read";
    return false;
}

bool PreferenceFile::WriteAtomically(const std::string& text, const Identity& expected,
                                     std::string& error) const {
    if (!WriteTemporary(text, error)) return false;
    const std::string temp = temporary();
    // The last look before the rename: what was put in the file's place since it was read is not replaced.
    if (!StillThere(expected, error)) {
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), _target.c_str()) != 0) {
        error = "cannot replace " + _target + " (" + std::strerror(errno) + ")";
        ::unlink(temp.c_str());
        return false;
    }
    // Make the rename itself durable.
    SyncFolder(FolderOf(_target));
    return true;
}

bool PreferenceFile::TryWrite(const std::string& text, std::string& error) const {
    // Goes through everything in a save but the rename, the sync to disk included, so a full disk
    // or a folder without write permission shows up while the target stays untouched.
    if (!WriteTemporary(text, error)) return false;
    ::unlink(temporary().c_str());
    return true;
}

std::optional<std::string> PreferenceFile::MoveAside(const std::string& label, const Identity& expected,
                                                     std::string& error) const {
    if (!StillThere(expected, error)) return std::nullopt;
    const std::string base = _target + "." + label + "-" + Timestamp();
    std::string candidate = base;
    for (int i = 1;; ++i, candidate = base + "-" + std::to_string(i)) {
        if (DurableFiles::RenameNoReplace(AT_FDCWD, _target.c_str(), AT_FDCWD, candidate.c_str()) == 0) {
            SyncFolder(FolderOf(_target));
            return candidate;
        }
        if (errno == EEXIST) continue;
        if (errno != EINVAL && errno != ENOSYS) break;
        // A file system without no-replace renames: look first, then rename.
        std::error_code ec;
        if (fs::exists(fs::symlink_status(candidate, ec))) continue;
        if (::rename(_target.c_str(), candidate.c_str()) == 0) {
            SyncFolder(FolderOf(_target));
            return candidate;
        }
        break;
    }
    error = std::strerror(errno);
    return std::nullopt;
}

std::optional<std::string> PreferenceFile::KeepCopy(const std::string& label, std::string& error) const {
    std::string text;
    if (Read(text, error) != ReadResult::Read) {
        if (error.empty()) error = "it is no longer a regular file";
        return std::nullopt;
    }
    struct stat old {};
    const bool known = ::stat(_target.c_str(), &old) == 0;
    const std::string base = _target + "." + label + "-" + Timestamp();
    std::string candidate = base;
    for (int i = 1;; ++i, candidate = base + "-" + std::to_string(i)) {
        int fd = CreateNew(candidate);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            error = "cannot write " + candidate + " (" + std::strerror(errno) + ")";
            return std::nullopt;
        }
        if (!WriteNewFile(fd, text, known ? &old : nullptr)) {
            error = "writing " + candidate + " failed (" + std::strerror(errno) + ")";
            ::unlink(candidate.c_str());
            return std::nullopt;
        }
        SyncFolder(FolderOf(_target));
        return candidate;
    }
}

bool PreferenceFile::RemoveLeftTemporary() const {
    const std::string temp = temporary();
    struct stat st {};
    if (::lstat(temp.c_str(), &st) != 0) return false;
    // Only what a save could have left: a folder or a pipe there is someone else's, and a save fails on it.
    if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) return false;
    // Removes a link itself, not what it points to.
    return ::unlink(temp.c_str()) == 0;
}

} // namespace engine
