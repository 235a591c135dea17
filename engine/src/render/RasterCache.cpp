/*
 * Keeps rasterised pictures on disk so that they need not be drawn again. An entry is found by
 * content hash and requested size, and holds a head followed by raw RGBA pixels. Load treats an
 * entry that fails a check as absent, and Store writes to a temporary file and renames it, so a
 * half-written entry does not appear under the final name.
 */
#include "engine/render/RasterCache.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace engine {
namespace {

constexpr char kMagic[8] = {'R', 'A', 'S', 'T', 'E', 'R', 'v', '\n'};

// Written to disk as it lies in memory, in the machine's byte order: 40 bytes, with the 64-bit
// fields starting at 24 and no padding. A change of layout needs a new kFormatVersion, or old
// entries would be misread.
struct EntryHead {
    char magic[8];
    uint32_t version;
    uint32_t width;
    uint32_t height;
    uint32_t reserved;
    uint64_t contentHash;
    uint64_t pixelHash;
};

// Sixteen digits with leading zeros, plus the terminator, fill the 17 characters.
std::string Hex(uint64_t v) {
    char text[17];
    std::snprintf(text, sizeof(text), "%016llx", static_cast<unsigned long long>(v));
    return text;
}

} // namespace

// The application's own variable wins: "my-game" reads MY_GAME_CACHE_DIR. XDG_CACHE_HOME counts
// only as an absolute path, then comes HOME. An empty result makes Load find nothing.
std::string RasterCache::DefaultFolder(const std::string& applicationName) {
    std::string variable;
    for (char c : applicationName)
        variable += std::isalnum(static_cast<unsigned char>(c)) ? static_cast<char>(std::toupper(c)) : '_';
    variable += "_CACHE_DIR";
    if (const char* chosen = std::getenv(variable.c_str())) return chosen;
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg == '/')
        return std::string(xdg) + "/" + applicationName;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.cache/" + applicationName;
    return {};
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

// The name carries the requested size, not the one made, since a caller knows only the former when
// it looks.
std::string RasterCache::EntryPath(uint64_t contentHash, glm::ivec2 size) const {
    return _folder + "/pictures/" + Hex(contentHash) + "-" + std::to_string(size.x) + "x" +
           std::to_string(size.y) + "-v" + std::to_string(kFormatVersion) + ".rgba";
}

std::optional<RasterCache::Entry> RasterCache::Load(uint64_t contentHash, glm::ivec2 requested) const {
    if (_folder.empty() || requested.x <= 0 || requested.y <= 0) return std::nullopt;
    std::ifstream in(EntryPath(contentHash, requested), std::ios::binary);
    if (!in) return std::nullopt;
    EntryHead head{};
    in.read(reinterpret_cast<char*>(&head), sizeof(head));
    // Checked before any memory is taken: with the sides held to the request, a damaged head
    // cannot make the resize below larger than that. A smaller picture than requested is accepted.
    if (in.gcount() != sizeof(head) || std::memcmp(head.magic, kMagic, sizeof(kMagic)) != 0 ||
        head.version != kFormatVersion || head.width == 0 || head.height == 0 ||
        head.width > static_cast<uint32_t>(requested.x) || head.height > static_cast<uint32_t>(requested.y) ||
        head.contentHash != contentHash)
        return std::nullopt;
    Entry entry;
    entry.size = {static_cast<int>(head.width), static_cast<int>(head.height)};
    std::vector<uint8_t>& rgba = entry.rgba;
    rgba.resize(static_cast<size_t>(head.width) * head.height * 4);
    in.read(reinterpret_cast<char*>(rgba.data()), static_cast<std::streamsize>(rgba.size()));
    // Cut short, too long or changed on the way: not used (the caller makes it again).
    if (static_cast<size_t>(in.gcount()) != rgba.size() || in.peek() != std::char_traits<char>::eof())
        return std::nullopt;
    if (Hash({reinterpret_cast<const char*>(rgba.data()), rgba.size()}) != head.pixelHash)
        return std::nullopt;
    return entry;
}

// Returns true only for the first write that fails; success, refused input and later failures all
// give false.
bool RasterCache::Store(uint64_t contentHash, glm::ivec2 requested, glm::ivec2 made,
                        const std::vector<uint8_t>& rgba) {
    if (!enabled() || made.x <= 0 || made.y <= 0 ||
        rgba.size() != static_cast<size_t>(made.x) * static_cast<size_t>(made.y) * 4)
        return false;
    const std::string path = EntryPath(contentHash, requested);
    // The process id and counter keep two writers of the same entry out of each other's temporary
    // file.
    const std::string temp =
        path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(_tempCounter++);
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    bool ok = !ec;
    if (ok) {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        EntryHead head{};
        std::memcpy(head.magic, kMagic, sizeof(kMagic));
        head.version = kFormatVersion;
        head.width = static_cast<uint32_t>(made.x);
        head.height = static_cast<uint32_t>(made.y);
        head.contentHash = contentHash;
        head.pixelHash = Hash({reinterpret_cast<const char*>(rgba.data()), rgba.size()});
        out.write(reinterpret_cast<const char*>(&head), sizeof(head));
        out.write(reinterpret_cast<const char*>(rgba.data()), static_cast<std::streamsize>(rgba.size()));
        // Closing flushes what is still buffered, so a full disk may show only here; the state is
        // read afterwards.
        out.close();
        ok = static_cast<bool>(out);
    }
    if (ok) {
        // Both names are in one folder, so on POSIX the rename replaces an older entry in one step
        // and readers see either the old file or the new one.
        std::filesystem::rename(temp, path, ec);
        ok = !ec;
    }
    if (ok) return false;
    std::filesystem::remove(temp, ec);
    // The exchange lets just one caller see the change from false, even when several fail at once.
    return !_unwritable.exchange(true);
}

} // namespace engine
