// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/core/FileLimit.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

// Closes the file however the read ends.
class OpenFile {
public:
    // O_CLOEXEC keeps the descriptor from leaking into a program started by exec. A failed open
    // leaves _fd at -1, which the destructor skips.
    explicit OpenFile(const std::string& path) : _fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
    ~OpenFile() {
        if (_fd >= 0) ::close(_fd);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int fd() const { return _fd; }

private:
    int _fd;
};

// The failures of ReadStart end here, so a caller gets an empty text with the reason and not a
// partly read file.
FileLimit::Result Fail(FileLimit::Result result, std::string why, std::string& text, std::string& error) {
    text.clear();
    error = std::move(why);
    return result;
}

} // namespace

// Picks the largest unit that divides the amount exactly, so no rounding is shown: 3145728 gives
// "3 MiB", while 1536 stays "1536 bytes".
std::string FileLimit::Amount(uint64_t bytes) {
    if (bytes >= kMiB && bytes % kMiB == 0) return std::to_string(bytes / kMiB) + " MiB";
    if (bytes >= kKiB && bytes % kKiB == 0) return std::to_string(bytes / kKiB) + " KiB";
    return std::to_string(bytes) + " bytes";
}

// A size that is not above the limit means the real size is unknown, so it is left out of the
// message. ReadStart passes 0 for this.
std::string FileLimit::TooLarge(uint64_t size, uint64_t limit) {
    if (size > limit) return "is " + std::to_string(size) + " bytes, more than the limit of " + Amount(limit);
    return "is more than the limit of " + Amount(limit);
}

FileLimit::Result FileLimit::Read(const std::string& path, uint64_t limit, std::string& text,
                                  std::string& error) {
    // -1 as size_t is the largest count, which leaves the limit alone to bound the read.
    return ReadStart(path, limit, static_cast<size_t>(-1), text, error);
}

FileLimit::Result FileLimit::ReadStart(const std::string& path, uint64_t limit, size_t count,
                                       std::string& text, std::string& error) {
    text.clear();
    OpenFile file(path);
    if (file.fd() < 0)
        return Fail(Result::Unreadable, std::string("cannot be opened (") + std::strerror(errno) + ")", text,
                    error);
    struct stat st {};
    if (::fstat(file.fd(), &st) != 0)
        return Fail(Result::Unreadable, std::string("cannot be read (") + std::strerror(errno) + ")", text,
                    error);
    if (S_ISDIR(st.st_mode)) return Fail(Result::Unreadable, "is a folder", text, error);
    // A regular file tells its size; anything else (a pipe, a device) is read to a byte past the limit.
    const bool regular = S_ISREG(st.st_mode);
    const uint64_t size = regular && st.st_size > 0 ? static_cast<uint64_t>(st.st_size) : 0;
    // The size of the whole file counts, even when the caller wants only its first few bytes.
    if (size > limit) return Fail(Result::TooLarge, TooLarge(size, limit), text, error);
    // The extra byte is what proves a file too large: with a limit of 100, a full read asks for
    // 101 bytes, while a count of 10 stops at 10.
    const uint64_t wanted = std::min<uint64_t>(count, limit + 1);
    if (regular) text.reserve(static_cast<size_t>(std::min<uint64_t>(size, wanted)));
    char buffer[65536];
    while (text.size() < wanted) {
        const size_t ask = static_cast<size_t>(std::min<uint64_t>(sizeof buffer, wanted - text.size()));
        const ssize_t n = ::read(file.fd(), buffer, ask);
        if (n < 0) {
            // A signal interrupted the read before it gave any data, so it is simply tried again.
            if (errno == EINTR) continue;
            return Fail(Result::Unreadable, std::string("cannot be read (") + std::strerror(errno) + ")",
                        text, error);
        }
        if (n == 0) break;
        text.append(buffer, static_cast<size_t>(n));
    }
    // Catches what the size check could not: a pipe or device with too much data, or a file that
    // grew after fstat.
    if (text.size() > limit) return Fail(Result::TooLarge, TooLarge(0, limit), text, error);
    return Result::Read;
}

} // namespace engine
