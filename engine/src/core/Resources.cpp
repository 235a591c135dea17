// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/core/Resources.h"

#include "engine/core/Log.h"

#include <filesystem>

namespace engine {

// Maps a relative resource path to an existing file under the resources folder, and warns once
// about each missing one. Resolve checks the path first, then tries the extensions in order, so
// the earlier one wins.
bool Resources::IsSafeRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.front() == '\\') return false;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        std::string_view part =
            path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        // Compares whole parts: "a/../b" is refused, "a..b" passes.
        if (part == "..") return false;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    // A NUL would cut the path short in C file calls, opening another name than the one checked.
    return path.find('\0') == std::string_view::npos;
}

std::optional<std::string> Resources::Resolve(std::string_view path,
                                              std::initializer_list<std::string_view> extensions) const {
    if (!IsSafeRelativePath(path)) return std::nullopt;
    std::error_code ec;
    for (std::string_view ext : extensions) {
        std::string candidate = ResourcesFolder() + "/" + std::string(path) + std::string(ext);
        // With the error code, a failed lookup moves on to the next extension instead of throwing.
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

void Resources::WarnMissing(std::string_view path, std::string_view kind) {
    std::string key = std::string(kind) + ":" + std::string(path);
    if (!_warned.insert(key).second) return;
    Log::WarningF("Missing ", kind, " resource \"", path, "\" under ", ResourcesFolder());
}

} // namespace engine
