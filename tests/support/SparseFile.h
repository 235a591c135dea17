// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Files of any size that take no room on disk, and a count of what the process has read, so
// a test can make a file past a loader's limit and see that the loader never read it.
#include <cstdint>
#include <fstream>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace testing_support {

// A file of `size` zero bytes, all of them a hole: instant to make, nothing on disk.
inline bool MakeSparseFile(const std::string& path, uint64_t size) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const bool ok = ::ftruncate(fd, static_cast<off_t>(size)) == 0;
    return ::close(fd) == 0 && ok;
}

// Bytes this process has read from files so far (the kernel's count, "rchar" in /proc/self/io).
inline uint64_t BytesReadSoFar() {
    std::ifstream io("/proc/self/io");
    std::string key;
    uint64_t value = 0;
    while (io >> key >> value) {
        if (key == "rchar:") return value;
    }
    return 0;
}

} // namespace testing_support
