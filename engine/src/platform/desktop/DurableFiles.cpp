// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DurableFiles.h"

#include <cstdio>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

// Thin wrappers over Linux calls for saving files durably: a rename that fails rather than
// overwrite, a best-effort folder sync and a lock.
int DurableFiles::RenameNoReplace(int fromDir, const char* from, int toDir, const char* to) {
    return ::renameat2(fromDir, from, toDir, to, RENAME_NOREPLACE);
}

void DurableFiles::SyncFolder(const std::string& folder) {
    int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0) return;
    ::fsync(dfd);
    ::close(dfd);
}

int DurableFiles::LockExclusive(int fd) {
    // With LOCK_NB a lock held elsewhere fails at once with EWOULDBLOCK instead of blocking.
    return ::flock(fd, LOCK_EX | LOCK_NB);
}

} // namespace engine
