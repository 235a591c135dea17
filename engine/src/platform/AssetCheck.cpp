// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/platform/AssetCheck.h"

#include <filesystem>
#include <fstream>

namespace engine {
namespace fs = std::filesystem;

namespace {

// Why one entry is unusable, or empty when it is fine.
std::string Problem(const fs::path& path, bool folder) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (!fs::exists(status)) return "missing";
    if (folder) {
        if (!fs::is_directory(status)) return "not a folder";
        fs::directory_iterator it(path, ec);
        if (ec) return "cannot be read";
        return it == fs::directory_iterator() ? "empty" : "";
    }
    if (!fs::is_regular_file(status)) return "not a file";
    if (!std::ifstream(path, std::ios::binary).is_open()) return "cannot be read";
    return fs::file_size(path, ec) == 0 ? "empty" : "";
}

} // namespace

std::vector<std::string> AssetCheck::Problems(const std::string& root,
                                              const std::vector<std::string>& required) {
    std::vector<std::string> problems;
    if (required.empty()) return problems;
    // Without the folder every entry would be listed; the folder is what is missing.
    if (const std::string problem = Problem(root, true); problem == "missing" || problem == "not a folder") {
        problems.push_back("the folder itself (" + problem + ")");
        return problems;
    }
    for (const std::string& entry : required) {
        const bool folder = !entry.empty() && entry.back() == '/';
        // Without its slash, so that a file where the folder should be reads as one.
        const std::string name = folder ? entry.substr(0, entry.size() - 1) : entry;
        const std::string problem = Problem(fs::path(root) / name, folder);
        if (problem.empty()) continue;
        std::string line = entry + " (";
        line += problem;
        line += ')';
        problems.push_back(std::move(line));
    }
    return problems;
}

} // namespace engine
