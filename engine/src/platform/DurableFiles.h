// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

namespace engine {

// What it takes for a written file to last, and the one rename beyond POSIX the engine uses,
// as the platform's file system offers them.
class DurableFiles {
public:
    // renameat2 with RENAME_NOREPLACE: -1 with EEXIST when `to` is taken. A system without it
    // says -1 with ENOSYS, and the caller looks at the name first and renames.
    static int RenameNoReplace(int fromDir, const char* from, int toDir, const char* to);
    // After a file in `folder` was made, replaced or renamed: the folder synced to the disk on a
    // desktop; in a browser, the page's files copied to the browser's lasting storage.
    static void SyncFolder(const std::string& folder);
    // flock(LOCK_EX | LOCK_NB) on an open lock file: -1 with EWOULDBLOCK while another running
    // copy holds it. In a browser, where every tab has files of its own, the other copy is
    // another tab of the same page, found by the page's own lock.
    static int LockExclusive(int fd);
};

} // namespace engine
