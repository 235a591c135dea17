// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DurableFiles.h"

#include <cerrno>

#include <emscripten.h>

namespace engine {

int DurableFiles::RenameNoReplace(int, const char*, int, const char*) {
    // The browser's file system has no such rename; the caller looks first (a tab's files have
    // one writer: its own main thread).
    errno = ENOSYS;
    return -1;
}

void DurableFiles::SyncFolder(const std::string&) {
    // The page's files live in memory; the page copies them to the browser's storage
    // (IndexedDB) in one transaction, so what lasts is the file before or after, never half.
    EM_ASM({
        if (Module.syncStorage) Module.syncStorage();
    });
}

int DurableFiles::LockExclusive(int) {
    // Every tab has files of its own, so a lock file locks nothing between them: the page took
    // the browser's lock for its saves before the game started, or found another tab holding it.
    const int elsewhere = EM_ASM_INT({ return Module.storageHeldElsewhere ? 1 : 0; });
    if (elsewhere == 0) return 0;
    errno = EWOULDBLOCK;
    return -1;
}

} // namespace engine
