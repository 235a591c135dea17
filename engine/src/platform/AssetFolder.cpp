// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/platform/AssetFolder.h"

#include <system_error>

namespace engine {

// Locates the asset folder from where the program runs, using Linux's /proc/self/exe link. An
// empty path from ExecutableFolder means the link could not be read, and Find then goes straight
// to the build tree.
std::filesystem::path AssetFolder::ExecutableFolder() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    return self.parent_path();
}

std::filesystem::path AssetFolder::Find(const std::filesystem::path& executableFolder,
                                        const std::filesystem::path& installed,
                                        const std::filesystem::path& buildTree) {
    if (!executableFolder.empty()) {
        // Dots are folded as text: /opt/game/bin with ../share gives /opt/game/share.
        std::filesystem::path candidate = (executableFolder / installed).lexically_normal();
        std::error_code error;
        // With the error argument a failed lookup counts as no folder instead of throwing.
        if (std::filesystem::is_directory(candidate, error)) return candidate;
    }
    return buildTree;
}

} // namespace engine
