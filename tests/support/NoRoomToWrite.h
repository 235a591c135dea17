// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <csignal>

#include <sys/resource.h>

namespace testsupport {

// No file may grow past zero bytes while it lives, as on a full disk; a write past the limit
// fails rather than ending the process.
class NoRoomToWrite {
public:
    NoRoomToWrite() {
        ::getrlimit(RLIMIT_FSIZE, &_before);
        _handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit none = _before;
        none.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &none);
    }
    ~NoRoomToWrite() {
        ::setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _handler);
    }
    NoRoomToWrite(const NoRoomToWrite&) = delete;
    NoRoomToWrite& operator=(const NoRoomToWrite&) = delete;

private:
    rlimit _before{};
    void (*_handler)(int) = nullptr;
};

} // namespace testsupport
