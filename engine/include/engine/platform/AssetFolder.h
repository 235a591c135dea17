// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <filesystem>

namespace engine {

// Where an application's authored data lies: an installed copy at a fixed place beside the
// executable, so an installed program finds its data wherever its prefix is; else the folder the
// build was made from, for the developer's own build.
class AssetFolder {
public:
    // The folder holding the running executable, read from /proc/self/exe; empty where it cannot be.
    static std::filesystem::path ExecutableFolder();
    // `installed` taken from `executableFolder` when that is a folder, else `buildTree`.
    static std::filesystem::path Find(const std::filesystem::path& executableFolder,
                                      const std::filesystem::path& installed,
                                      const std::filesystem::path& buildTree);
};

} // namespace engine
