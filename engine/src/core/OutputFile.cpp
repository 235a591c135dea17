// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/OutputFile.h"

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace engine {

OutputFile::~OutputFile() {
    if (_file) std::fclose(_file);
}

bool OutputFile::Open(const std::string& path) {
    if (_file) std::fclose(_file);
    _error.clear();
    _file = std::fopen(path.c_str(), "wbe");
    if (!_file) return Fail();
    return true;
}

bool OutputFile::Fail() {
    if (_error.empty()) _error = errno != 0 ? std::strerror(errno) : "the write came up short";
    return false;
}

bool OutputFile::Write(const void* data, size_t size) {
    if (!_file || failed()) return false;
    if (size == 0) return true;
    errno = 0;
    if (std::fwrite(data, 1, size, _file) != size) return Fail();
    return true;
}

bool OutputFile::Flush() {
    if (!_file || failed()) return false;
    errno = 0;
    if (std::fflush(_file) != 0) return Fail();
    return true;
}

bool OutputFile::WriteAt(long offset, const void* data, size_t size) {
    if (!_file || failed()) return false;
    errno = 0;
    if (std::fseek(_file, offset, SEEK_SET) != 0) return Fail();
    if (!Write(data, size)) return false;
    errno = 0;
    if (std::fseek(_file, 0, SEEK_END) != 0) return Fail();
    return true;
}

bool OutputFile::Close() {
    if (!_file) return !failed();
    Flush();
    if (!failed()) {
        // Only a regular file has a disk to wait for; fsync on a device or a pipe is refused.
        const int fd = ::fileno(_file);
        struct stat st {};
        errno = 0;
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::fsync(fd) != 0) Fail();
    }
    errno = 0;
    // Closed whatever happened before; a failure of the close itself (a network file system's
    // late write) still counts.
    if (std::fclose(_file) != 0) Fail();
    _file = nullptr;
    return !failed();
}

} // namespace engine
