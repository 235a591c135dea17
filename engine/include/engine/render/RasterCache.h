#pragma once
#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// Rasterised pictures kept on disk between runs, so a start does not rasterise
// again what the last one did. An entry is found by the hash of the picture
// file's content, the size rasterised and the format version, never by the
// file's path or time: an edited picture has another hash and is made afresh.
//
// Entries are written to a temporary file and renamed into place, so a reader
// sees a whole entry or none; one that is damaged or cut short fails its checks
// and is ignored (and written again). Safe to use from several threads.
class RasterCache {
public:
    static constexpr uint32_t kFormatVersion = 1;

    // An empty folder caches nothing.
    explicit RasterCache(std::string folder) : _folder(std::move(folder)) {}

    // The per-user cache folder of an application: `$<NAME>_CACHE_DIR` when set
    // (empty: no cache), else `$XDG_CACHE_HOME/<name>`, else `~/.cache/<name>`.
    static std::string DefaultFolder(const std::string& applicationName);
    // 64-bit FNV-1a of the bytes.
    static uint64_t Hash(std::string_view bytes);

    const std::string& folder() const { return _folder; }
    bool enabled() const { return !_folder.empty() && !_unwritable.load(); }

    // A picture asked for at `requested` may be made a little smaller (its aspect kept).
    struct Entry {
        glm::ivec2 size{0, 0};
        std::vector<uint8_t> rgba;
    };
    // The entry for a picture asked for at `requested`, or empty when there is no sound one.
    std::optional<Entry> Load(uint64_t contentHash, glm::ivec2 requested) const;
    // A folder that cannot be written turns the cache off; true from the one
    // call that did so, for its caller to say so once (this may run on a worker).
    bool Store(uint64_t contentHash, glm::ivec2 requested, glm::ivec2 made, const std::vector<uint8_t>& rgba);

    std::string EntryPath(uint64_t contentHash, glm::ivec2 size) const;

private:
    std::string _folder;
    std::atomic<bool> _unwritable{false};
    std::atomic<uint64_t> _tempCounter{0};
};

} // namespace engine
