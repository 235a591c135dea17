// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace engine {

// Finds authored files by resource path: a path under the resources folder
// with the file extension left off ("Images/Skins/DefaultSkin/Fence" is
// "<root>/Images/Skins/DefaultSkin/Fence.svg"). Typed loaders and caches
// (sprites, animator controllers) sit on top of this in their own areas.
class Resources {
public:
    // The assets folder: resources live in "<assetRoot>/Resources", sound banks in "<assetRoot>/Sounds".
    void SetAssetRoot(std::string assetRoot) { _assetRoot = std::move(assetRoot); }
    const std::string& assetRoot() const { return _assetRoot; }
    std::string ResourcesFolder() const { return _assetRoot + "/Resources"; }

    // The first existing file "<Resources>/<path><ext>" for the extensions in order.
    // Paths that climb out of the folder ("..") or are absolute are refused.
    std::optional<std::string> Resolve(std::string_view path,
                                       std::initializer_list<std::string_view> extensions) const;
    // Logs one warning per missing path, however often it is asked for.
    void WarnMissing(std::string_view path, std::string_view kind);

    static bool IsSafeRelativePath(std::string_view path);

private:
    std::string _assetRoot = "assets";
    std::set<std::string, std::less<>> _warned;
};

} // namespace engine
