// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/render/RasterCache.h"

#include "platform/DurableFiles.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zstd.h>
#include <zstd_errors.h>

namespace engine {
namespace {

constexpr char kMagic[8] = {'R', 'A', 'S', 'T', 'E', 'R', 'v', '\n'};
// Fast to make and far faster to read than to rasterise again; a launch's pictures
// shrink about twentyfold, most of them being transparent around the drawing.
constexpr int kCompressionLevel = 1;
// A read refreshes an entry's time at most this often, so warm starts write next to nothing.
constexpr time_t kTouchAfterSeconds = 3600;
// A temporary file this old was left by a run that stopped while writing it.
constexpr time_t kStaleTempSeconds = 600;
// Keeping a picture's aspect, the rasteriser may round a side up past the size asked for by a pixel.
constexpr uint32_t kRoundingSlack = 1;

bool Fits(uint32_t width, uint32_t height, glm::ivec2 requested) {
    return width > 0 && height > 0 && width <= static_cast<uint32_t>(requested.x) + kRoundingSlack &&
           height <= static_cast<uint32_t>(requested.y) + kRoundingSlack;
}

struct EntryHead {
    char magic[8];
    uint32_t version;
    uint32_t width;
    uint32_t height;
    uint32_t requestedWidth;
    uint32_t requestedHeight;
    uint32_t reserved;
    uint64_t contentHash;
    uint64_t dataBytes;
};
static_assert(sizeof(EntryHead) == 48);

// Sixteen digits with leading zeros, plus the terminator, fill the 17 characters.
std::string Hex(uint64_t v) {
    char text[17];
    std::snprintf(text, sizeof(text), "%016llx", static_cast<unsigned long long>(v));
    return text;
}

// Takes a number of 1 to `most` digits off the front of `s`.
bool Digits(std::string_view& s, size_t most, uint64_t* value = nullptr) {
    size_t n = 0;
    while (n < s.size() && n <= most && std::isdigit(static_cast<unsigned char>(s[n])))
        ++n;
    if (n == 0 || n > most) return false;
    if (value) std::from_chars(s.data(), s.data() + n, *value);
    s.remove_prefix(n);
    return true;
}

bool Take(std::string_view& s, std::string_view prefix) {
    if (s.substr(0, prefix.size()) != prefix) return false;
    s.remove_prefix(prefix.size());
    return true;
}

// "<16 hex>-<W>x<H>-v<N>.zst" (or ".rgba", the first format's), optionally followed by
// ".tmp-<pid>-<n>" for a file being written. Anything else in the folder is not ours.
bool IsEntryName(std::string_view s, bool& temp, uint64_t& version) {
    if (s.size() < 16) return false;
    for (int i = 0; i < 16; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(s[i])) ||
            std::isupper(static_cast<unsigned char>(s[i])))
            return false;
    s.remove_prefix(16);
    if (!Take(s, "-") || !Digits(s, 5) || !Take(s, "x") || !Digits(s, 5) || !Take(s, "-v") ||
        !Digits(s, 3, &version))
        return false;
    if (!Take(s, ".zst") && !Take(s, ".rgba")) return false;
    temp = !s.empty();
    return s.empty() || (Take(s, ".tmp-") && Digits(s, 10) && Take(s, "-") && Digits(s, 20) && s.empty());
}

// The bytes a file takes on the disk, which for a small entry is a whole block.
uint64_t DiskBytes(const struct stat& st) {
    return std::max<uint64_t>(static_cast<uint64_t>(st.st_size), static_cast<uint64_t>(st.st_blocks) * 512);
}

// A regular file (not followed if a link) that begins as this cache's files do, or is
// shorter and begins as much of that as it holds (a write cut off early): ours to replace.
bool OursAt(int dir, const std::string& name) {
    const int fd = ::openat(dir, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    char head[sizeof(kMagic)];
    bool ours = false;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        const ssize_t n = ::pread(fd, head, sizeof(head), 0);
        const size_t want = std::min<size_t>(sizeof(head), static_cast<size_t>(st.st_size));
        ours = n >= 0 && static_cast<size_t>(n) == want && std::memcmp(head, kMagic, want) == 0;
    }
    ::close(fd);
    return ours;
}

// Closes the file it was given when it goes.
struct OpenFile {
    int fd;
    explicit OpenFile(int f) : fd(f) {}
    ~OpenFile() {
        if (fd >= 0) ::close(fd);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
};

bool WriteAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = ENOSPC;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

} // namespace

// The pictures folder, held open while anyone uses it.
struct RasterCache::FolderHandle {
    int fd;
    explicit FolderHandle(int f) : fd(f) {}
    ~FolderHandle() { ::close(fd); }
    FolderHandle(const FolderHandle&) = delete;
    FolderHandle& operator=(const FolderHandle&) = delete;
};

RasterCache::RasterCache(std::string folder, uint64_t limitBytes)
    : _folder(std::move(folder)), _limit(limitBytes) {}

RasterCache::~RasterCache() = default;

std::string RasterCache::DefaultFolder(const std::string& applicationName) {
    return DefaultSettings(applicationName).folder;
}

RasterCache::Settings RasterCache::DefaultSettings(const std::string& applicationName) {
    Settings settings;
    std::string prefix;
    for (char c : applicationName)
        prefix += std::isalnum(static_cast<unsigned char>(c)) ? static_cast<char>(std::toupper(c)) : '_';
    if (const char* chosen = std::getenv((prefix + "_CACHE_DIR").c_str()))
        settings.folder = chosen;
    else if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg == '/')
        settings.folder = std::string(xdg) + "/" + applicationName;
    else if (const char* home = std::getenv("HOME"); home && *home)
        settings.folder = std::string(home) + "/.cache/" + applicationName;
    const std::string limitName = prefix + "_CACHE_MB";
    if (const char* limit = std::getenv(limitName.c_str()); limit && *limit) {
        std::string_view text = limit;
        uint64_t mebibytes = 0;
        // Up to some ten million mebibytes: anything longer is surely a slip.
        if (Digits(text, 7, &mebibytes) && text.empty())
            settings.limitBytes = mebibytes << 20;
        else
            settings.warning = limitName + "=\"" + limit +
                               "\" is not a whole number of MiB; the picture cache keeps at most " +
                               std::to_string(kDefaultLimitBytes >> 20) + " MiB";
    }
    return settings;
}

// This is 64-bit FNV-1a. Stored pixel hashes depend on it, so after a change existing entries
// would no longer match. The cast keeps bytes above 127 from being sign-extended.
uint64_t RasterCache::Hash(std::string_view bytes) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (char c : bytes) {
        h ^= static_cast<unsigned char>(c);
        h *= 0x100000001b3ull;
    }
    return h;
}

std::string RasterCache::EntryName(uint64_t contentHash, glm::ivec2 size) const {
    return Hex(contentHash) + "-" + std::to_string(size.x) + "x" + std::to_string(size.y) + "-v" +
           std::to_string(kFormatVersion) + ".zst";
}

std::string RasterCache::EntryPath(uint64_t contentHash, glm::ivec2 size) const {
    return picturesFolder() + "/" + EntryName(contentHash, size);
}

std::string RasterCache::Encode(uint64_t contentHash, glm::ivec2 requested, glm::ivec2 made,
                                const std::vector<uint8_t>& rgba) {
    EntryHead head{};
    std::memcpy(head.magic, kMagic, sizeof(kMagic));
    head.version = kFormatVersion;
    head.width = static_cast<uint32_t>(made.x);
    head.height = static_cast<uint32_t>(made.y);
    head.requestedWidth = static_cast<uint32_t>(requested.x);
    head.requestedHeight = static_cast<uint32_t>(requested.y);
    head.contentHash = contentHash;
    ZSTD_CCtx* context = ZSTD_createCCtx();
    if (!context) return {};
    ZSTD_CCtx_setParameter(context, ZSTD_c_compressionLevel, kCompressionLevel);
    // The frame carries a checksum of the pixels, which the reading checks.
    ZSTD_CCtx_setParameter(context, ZSTD_c_checksumFlag, 1);
    // Pictures shrink to a small part of their pixels (some eighteen to one): the entry is made in
    // room for an eighth of them first, and made again in room for the worst case only when it
    // does not fit, so a worker making a picture holds no second picture's worth of memory.
    std::string file;
    size_t n = 0;
    for (const size_t room : {rgba.size() / 8 + 4096, ZSTD_compressBound(rgba.size())}) {
        file.assign(sizeof(head) + room, '\0');
        n = ZSTD_compress2(context, file.data() + sizeof(head), room, rgba.data(), rgba.size());
        if (!ZSTD_isError(n) || ZSTD_getErrorCode(n) != ZSTD_error_dstSize_tooSmall) break;
    }
    ZSTD_freeCCtx(context);
    if (ZSTD_isError(n)) return {};
    head.dataBytes = n;
    std::memcpy(file.data(), &head, sizeof(head));
    file.resize(sizeof(head) + n);
    return file;
}

RasterCache::Check RasterCache::Read(std::string_view file, uint64_t contentHash, glm::ivec2 requested,
                                     Entry& out) {
    const size_t magic = std::min(file.size(), sizeof(kMagic));
    if (magic > 0 && std::memcmp(file.data(), kMagic, magic) != 0) return Check::Foreign;
    if (file.size() < sizeof(EntryHead)) return Check::Damaged;
    EntryHead head{};
    std::memcpy(&head, file.data(), sizeof(head));
    const std::string_view data = file.substr(sizeof(head));
    if (head.version != kFormatVersion || head.contentHash != contentHash ||
        head.requestedWidth != static_cast<uint32_t>(requested.x) ||
        head.requestedHeight != static_cast<uint32_t>(requested.y) ||
        !Fits(head.width, head.height, requested) || head.dataBytes != data.size())
        return Check::Damaged;
    const size_t bytes = static_cast<size_t>(head.width) * head.height * 4;
    // One whole frame of exactly the picture's pixels and nothing after it.
    if (ZSTD_getFrameContentSize(data.data(), data.size()) != bytes ||
        ZSTD_findFrameCompressedSize(data.data(), data.size()) != data.size())
        return Check::Damaged;
    out.size = {static_cast<int>(head.width), static_cast<int>(head.height)};
    out.rgba.resize(bytes);
    const size_t n = ZSTD_decompress(out.rgba.data(), bytes, data.data(), data.size());
    if (ZSTD_isError(n) || n != bytes) {
        out.rgba.clear();
        return Check::Damaged;
    }
    return Check::Sound;
}

void RasterCache::Say(std::atomic<bool>& once, std::string message) {
    if (once.exchange(true)) return;
    std::lock_guard lock(_messageMutex);
    _messages.push_back(std::move(message));
}

void RasterCache::Damaged(const std::string& name, const char* what) {
    Say(_saidDamaged, "The picture cache " + _folder + " holds a damaged entry (" + name + ": " + what +
                          "); such pictures are made afresh");
}

void RasterCache::Unwritable(const std::string& why) {
    _writesOff = true;
    Say(_saidUnwritable, "The picture cache " + _folder + " cannot be written (" + why +
                             "); pictures made this run are not kept");
}

std::vector<std::string> RasterCache::TakeMessages() {
    std::lock_guard lock(_messageMutex);
    return std::exchange(_messages, {});
}

std::shared_ptr<RasterCache::FolderHandle> RasterCache::OpenFolder(bool create) {
    std::lock_guard lock(_folderMutex);
    if (_refused || _folder.empty() || _limit == 0) return nullptr;
    if (_dir) {
        struct stat st {};
        // Deleted while the game runs (deleting the cache is always allowed): made again.
        if (::fstat(_dir->fd, &st) == 0 && st.st_nlink > 0) return _dir;
        _dir.reset();
    }
    if (create) {
        std::error_code ec;
        // The folder itself may be a link: where it leads is the user's choice.
        std::filesystem::create_directories(_folder, ec);
    }
    const int base = ::open(_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (base < 0) {
        if (create) Unwritable(std::strerror(errno));
        return nullptr;
    }
    if (create && ::mkdirat(base, "pictures", 0700) != 0 && errno != EEXIST) {
        const int error = errno;
        ::close(base);
        Unwritable(std::strerror(error));
        return nullptr;
    }
    const int dir = ::openat(base, "pictures", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    const int error = errno;
    struct stat st {};
    const bool there = dir < 0 && ::fstatat(base, "pictures", &st, AT_SYMLINK_NOFOLLOW) == 0;
    ::close(base);
    if (dir >= 0) {
        _dir = std::make_shared<FolderHandle>(dir);
        return _dir;
    }
    if (there) {
        // Never followed, never replaced: what is there is left as it is, and nothing is cached.
        _refused = true;
        _writesOff = true;
        Say(_saidUnwritable, "The picture cache " + _folder + "/pictures is " +
                                 (S_ISLNK(st.st_mode) ? "a link (not followed)" : "not a folder") +
                                 "; pictures are not cached");
    } else if (create) {
        Unwritable(std::strerror(error));
    }
    return nullptr;
}

std::optional<RasterCache::Entry> RasterCache::Load(uint64_t contentHash, glm::ivec2 requested) {
    if (requested.x <= 0 || requested.y <= 0) return std::nullopt;
    const std::shared_ptr<FolderHandle> held = OpenFolder(false);
    if (!held) return std::nullopt;
    const int dir = held->fd;
    const std::string name = EntryName(contentHash, requested);
    const int fd = ::openat(dir, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ELOOP)
            Damaged(name, "a link, not followed");
        else if (errno != ENOENT)
            Damaged(name, std::strerror(errno));
        return std::nullopt;
    }
    const OpenFile open(fd);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        Damaged(name, S_ISDIR(st.st_mode) ? "a folder, left alone" : "not a regular file, left alone");
        return std::nullopt;
    }
    // Never more than the picture could take: a huge file is not read to learn it is wrong.
    const size_t most =
        sizeof(EntryHead) + ZSTD_compressBound(static_cast<size_t>(requested.x + kRoundingSlack) *
                                               static_cast<size_t>(requested.y + kRoundingSlack) * 4);
    std::string file(std::min<size_t>(static_cast<size_t>(st.st_size), most + 1), '\0');
    size_t got = 0;
    while (got < file.size()) {
        const ssize_t n = ::pread(fd, file.data() + got, file.size() - got, static_cast<off_t>(got));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    file.resize(got);
    Entry entry;
    switch (Read(file, contentHash, requested, entry)) {
    case Check::Sound:
        break;
    case Check::Damaged:
        Damaged(name, "cut short or changed");
        return std::nullopt;
    case Check::Foreign:
        Damaged(name, "not an entry of this cache, left alone");
        return std::nullopt;
    }
    // Its time says when it was last used, for the least recently used to go first.
    if (st.st_mtime < std::time(nullptr) - kTouchAfterSeconds) ::futimens(fd, nullptr);
    return entry;
}

void RasterCache::Store(uint64_t contentHash, glm::ivec2 requested, glm::ivec2 made,
                        const std::vector<uint8_t>& rgba) {
    if (!enabled() || requested.x <= 0 || requested.y <= 0 || made.x <= 0 || made.y <= 0 ||
        !Fits(static_cast<uint32_t>(made.x), static_cast<uint32_t>(made.y), requested) ||
        rgba.size() != static_cast<size_t>(made.x) * static_cast<size_t>(made.y) * 4)
        return;
    const std::shared_ptr<FolderHandle> held = OpenFolder(true);
    if (!held) return;
    const int dir = held->fd;
    const std::string name = EntryName(contentHash, requested);
    // What stands at the name: nothing, or an entry of ours to replace; anything else stays.
    bool replace = false;
    struct stat st {};
    if (::fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        if (!OursAt(dir, name)) {
            Damaged(name, S_ISLNK(st.st_mode)   ? "a link, not followed"
                          : S_ISDIR(st.st_mode) ? "a folder, left alone"
                                                : "not an entry of this cache, left alone");
            return;
        }
        replace = true;
    } else if (errno != ENOENT) {
        Unwritable(std::strerror(errno));
        return;
    }
    const std::string bytes = Encode(contentHash, requested, made, rgba);
    if (bytes.empty()) return;
    const std::string temp =
        name + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(_tempCounter++);
    const int fd = ::openat(dir, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        Unwritable(std::strerror(errno));
        return;
    }
    bool ok = WriteAll(fd, bytes);
    int error = errno;
    struct stat written {};
    ::fstat(fd, &written);
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok) {
        int renamed = replace ? ::renameat(dir, temp.c_str(), dir, name.c_str())
                              : DurableFiles::RenameNoReplace(dir, temp.c_str(), dir, name.c_str());
        // A file system that cannot refuse to replace: the name was free a moment ago.
        if (renamed != 0 && !replace && (errno == EINVAL || errno == ENOSYS))
            renamed = ::renameat(dir, temp.c_str(), dir, name.c_str());
        if (renamed != 0) {
            error = errno;
            ::unlinkat(dir, temp.c_str(), 0);
            // Another copy of the game wrote it first.
            if (error != EEXIST) Unwritable(std::strerror(error));
            return;
        }
    } else {
        ::unlinkat(dir, temp.c_str(), 0);
        Unwritable(std::strerror(error));
        return;
    }
    std::lock_guard lock(_trimMutex);
    if (_counted) _held += DiskBytes(written);
    if (!_counted || _held > _limit) Trim(dir);
}

void RasterCache::Tidy() {
    if (_counted.load()) return;
    // One thread counts; the others go back to their pictures.
    std::unique_lock lock(_trimMutex, std::try_to_lock);
    if (!lock.owns_lock() || _counted.load()) return;
    const std::shared_ptr<FolderHandle> held = OpenFolder(false);
    if (held)
        Trim(held->fd);
    else
        _counted = true;
}

void RasterCache::Trim(int dir) {
    struct Item {
        std::string name;
        timespec used;
        uint64_t bytes;
    };
    std::vector<Item> items;
    // A listing of its own, so its place in the folder is no one else's.
    const int listing = ::openat(dir, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* d = listing >= 0 ? ::fdopendir(listing) : nullptr;
    if (!d) {
        if (listing >= 0) ::close(listing);
        return;
    }
    const time_t now = std::time(nullptr);
    uint64_t total = 0;
    while (const dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        bool temp = false;
        uint64_t version = 0;
        struct stat st {};
        if (!IsEntryName(name, temp, version) ||
            ::fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
            continue;
        // Left by a run that stopped while writing, or of an older format that is never read again.
        if ((temp && st.st_mtime < now - kStaleTempSeconds) || (!temp && version < kFormatVersion)) {
            if (OursAt(dir, name) && ::unlinkat(dir, name.c_str(), 0) == 0) continue;
        }
        if (temp) continue;
        items.push_back({name, st.st_mtim, DiskBytes(st)});
        total += items.back().bytes;
    }
    ::closedir(d);
    if (total > _limit) {
        // Only the cache's own files count, and only they may go: looked at only now, so
        // a count within the bound opens no file.
        std::erase_if(items, [&](const Item& item) {
            if (OursAt(dir, item.name)) return false;
            total -= item.bytes;
            return true;
        });
    }
    if (total > _limit) {
        std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
            if (a.used.tv_sec != b.used.tv_sec) return a.used.tv_sec < b.used.tv_sec;
            if (a.used.tv_nsec != b.used.tv_nsec) return a.used.tv_nsec < b.used.tv_nsec;
            return a.name < b.name;
        });
        // Somewhat below the bound, so the next few pictures do not each count the folder again.
        const uint64_t target = _limit - _limit / 8;
        for (const Item& item : items) {
            if (total <= target) break;
            if (::unlinkat(dir, item.name.c_str(), 0) == 0) total -= item.bytes;
        }
    }
    _held = total;
    _counted = true;
}

} // namespace engine
