// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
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
// Entries are compressed (zstd, with its checksum of the pixels) and the folder
// is held to a bound: past it, the entries used least recently (by their
// modification time, which a read refreshes) are deleted. Only files this cache
// wrote are ever deleted or replaced: its own names, its own header. Nothing in
// the folder is followed when it is a link.
//
// Entries are written to a temporary file and renamed into place, so a reader
// sees a whole entry or none; one that is damaged or cut short fails its checks
// and is made again. Safe to use from several threads.
class RasterCache {
public:
    static constexpr uint32_t kFormatVersion = 2;
    // What the folder may hold, by default: a launch's pictures take some 7 MB.
    static constexpr uint64_t kDefaultLimitBytes = uint64_t{64} << 20;

    // An empty folder, or a limit of 0, caches nothing.
    explicit RasterCache(std::string folder, uint64_t limitBytes = kDefaultLimitBytes);
    ~RasterCache();
    RasterCache(const RasterCache&) = delete;
    RasterCache& operator=(const RasterCache&) = delete;

    // Where an application keeps its cache and how much it may hold.
    struct Settings {
        std::string folder;
        uint64_t limitBytes = kDefaultLimitBytes;
        // Empty, or what was wrong with the environment, for one warning.
        std::string warning;
    };
    // `$<NAME>_CACHE_DIR` when set (empty: no cache), else `$XDG_CACHE_HOME/<name>`,
    // else `~/.cache/<name>`; the limit from `$<NAME>_CACHE_MB` (whole MiB, 0: no
    // cache) when set, else the default.
    static Settings DefaultSettings(const std::string& applicationName);
    static std::string DefaultFolder(const std::string& applicationName);
    // 64-bit FNV-1a of the bytes.
    static uint64_t Hash(std::string_view bytes);

    const std::string& folder() const { return _folder; }
    uint64_t limitBytes() const { return _limit; }
    // False once writing failed (or when there is nothing to write to).
    bool enabled() const { return !_folder.empty() && _limit > 0 && !_writesOff.load(); }

    // A picture asked for at `requested` may be made a little smaller, or a pixel larger
    // (its aspect kept, a side rounded up).
    struct Entry {
        glm::ivec2 size{0, 0};
        std::vector<uint8_t> rgba;
    };
    // The entry for a picture asked for at `requested`, or empty when there is no sound one.
    std::optional<Entry> Load(uint64_t contentHash, glm::ivec2 requested);
    // Keeps the picture, then holds the folder to its bound.
    void Store(uint64_t contentHash, glm::ivec2 requested, glm::ivec2 made, const std::vector<uint8_t>& rgba);
    // Counts the folder once, deleting down to the bound what an earlier run (or a larger
    // bound) left; the first Store does it too. For a worker thread: it may delete files.
    void Tidy();
    // Warnings (each kind at most once a run), for the caller's thread to log.
    std::vector<std::string> TakeMessages();

    std::string EntryName(uint64_t contentHash, glm::ivec2 size) const;
    std::string EntryPath(uint64_t contentHash, glm::ivec2 size) const;
    std::string picturesFolder() const { return _folder + "/pictures"; }

private:
    // What an entry file's bytes hold.
    enum class Check {
        Sound,
        // This cache's (its header), but cut short, changed or of another picture or size.
        Damaged,
        // Not something this cache wrote: left alone.
        Foreign,
    };
    static Check Read(std::string_view file, uint64_t contentHash, glm::ivec2 requested, Entry& out);
    // An entry's whole file, as Store writes it; empty if it cannot be compressed.
    static std::string Encode(uint64_t contentHash, glm::ivec2 requested, glm::ivec2 made,
                              const std::vector<uint8_t>& rgba);

    struct FolderHandle;
    // The pictures folder, opened without following a link; null when there is none
    // (made, with `create`) or it is refused. Callers hold the handle while they use it.
    std::shared_ptr<FolderHandle> OpenFolder(bool create);
    // Counts this cache's entries and deletes the least recently used down to the bound.
    void Trim(int dir);
    void Say(std::atomic<bool>& once, std::string message);
    void Damaged(const std::string& name, const char* what);
    void Unwritable(const std::string& why);

    std::string _folder;
    uint64_t _limit;
    std::mutex _folderMutex;
    std::shared_ptr<FolderHandle> _dir;
    bool _refused = false;
    std::mutex _trimMutex;
    // Bytes of entries in the folder, as last counted plus what was written since.
    uint64_t _held = 0;
    std::atomic<bool> _counted{false};
    std::mutex _messageMutex;
    std::vector<std::string> _messages;
    std::atomic<bool> _writesOff{false};
    std::atomic<bool> _saidUnwritable{false};
    std::atomic<bool> _saidDamaged{false};
    std::atomic<uint64_t> _tempCounter{0};
};

} // namespace engine
