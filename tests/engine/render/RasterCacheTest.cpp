// SPDX-License-Identifier: GPL-3.0-or-later
// The picture cache on disk: bad folders and damaged entries cost one warning and are made
// afresh, with nothing outside the cache touched; the folder is held to its bound, least
// recently used out first, and only the cache's own entries are ever deleted.
#include "engine/render/RasterCache.h"
#include "TempResources.h"
#include "engine/render/SpriteImage.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRasterizer.h"
#include "support/NoRoomToWrite.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace engine;
namespace fs = std::filesystem;

namespace {

using testsupport::NoRoomToWrite;

// A file that cannot be opened reads as empty, so callers that need it to exist check that
// themselves.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary, closed at the end of the statement, so the bytes can be read back as
// soon as this returns.
void WriteAll(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Everything under a folder, links not followed: each path's kind, link target or bytes and time.
std::map<std::string, std::string> Snapshot(const fs::path& root) {
    std::map<std::string, std::string> seen;
    // Asks about the path itself, so a link whose target is gone still counts as something there.
    if (!fs::exists(fs::symlink_status(root))) return seen;
    auto describe = [](const fs::path& p) {
        const fs::file_status s = fs::symlink_status(p);
        if (fs::is_symlink(s)) return "link to " + fs::read_symlink(p).string();
        if (fs::is_directory(s)) return std::string("folder");
        // Pipes and the like are never opened: reading a pipe that nobody writes to would block
        // the test.
        if (!fs::is_regular_file(s)) return std::string("other");
        // The time is kept to the nanosecond, so a file rewritten with the same bytes still shows
        // as changed.
        struct stat st {};
        ::lstat(p.c_str(), &st);
        const std::string bytes = ReadAll(p);
        return "file of " + std::to_string(bytes.size()) + " bytes, hash " +
               std::to_string(std::hash<std::string>{}(bytes)) + ", at " + std::to_string(st.st_mtim.tv_sec) +
               "." + std::to_string(st.st_mtim.tv_nsec);
    };
    // The root goes under the empty key, so a snapshot also works on a single file, link or pipe,
    // as the damage test needs for an entry.
    seen[""] = describe(root);
    if (fs::is_directory(fs::symlink_status(root)))
        for (const auto& e : fs::recursive_directory_iterator(root))
            seen[fs::relative(e.path(), root).string()] = describe(e.path());
    return seen;
}

class RasterCacheTest : public ::testing::Test {
protected:
    RasterCacheTest() {
        fs::create_directories(Outside());
        WriteAll(Outside() / "keep.txt", "the user's own file, next to the cache");
        files.Write("Pic", ".svg", TempResources::Svg(40, 20, "#ff0000", "#0000ff"));
        picture = SpriteLibrary::LoadFile(files.PathOf("Resources/Pic.svg"), "Pic")->image();
        // Entries are keyed by the hash of the picture file's bytes. Taken here the same way, it
        // lets a test work out where the rasterizer will put an entry.
        hash = RasterCache::Hash(ReadAll(picture->file()));
    }
    fs::path Root() const { return files.root(); }
    fs::path Cache() const { return Root() / "cache"; }
    fs::path Outside() const { return Root() / "outside"; }
    fs::path EntryPath(glm::ivec2 size) const { return RasterCache(Cache().string()).EntryPath(hash, size); }
    // A sound entry of a picture at a size, made in a cache folder of its own.
    fs::path MadeEntry(const SpriteImage& image, glm::ivec2 size) {
        // Emptied on each call, so a returned path is good only until the next one.
        const fs::path scratch = Root() / "scratch";
        fs::remove_all(scratch);
        SpriteRasterizer maker(0);
        maker.SetCacheFolder(scratch.string());
        maker.Make(image, size);
        fs::path made = maker.cache()->EntryPath(RasterCache::Hash(ReadAll(image.file())), size);
        EXPECT_TRUE(fs::is_regular_file(made));
        return made;
    }
    // The picture as the rasterizer makes it with no cache at all.
    std::vector<uint8_t> Truth(glm::ivec2 size) { return SpriteRasterizer(0).Make(*picture, size).rgba; }

    TempResources files;
    std::shared_ptr<const SpriteImage> picture;
    uint64_t hash = 0;
};

struct BadFolder {
    const char* name;
    // Makes the cache folder bad under the root and returns the folder to give the cache;
    // empty to skip the case.
    std::function<std::string(const fs::path& root)> arrange;
    // What the one warning says.
    const char* cause;
    // The test holds a NoRoomToWrite while the pictures of this case are made.
    bool fullDisk = false;
};

// Each case makes the folder bad, asks for four pictures through one rasterizer and compares them
// with pictures made without a cache. The snapshots around it show whether anything on disk
// changed.
TEST_F(RasterCacheTest, ABadFolderCostsOneWarningAndThePicturesAreMadeInMemory) {
    const BadFolder cases[] = {
        {"a file in the folder's place",
         [](const fs::path& root) {
             WriteAll(root / "cache", "a file where the folder would be");
             return (root / "cache").string();
         },
         "Not a directory"},
        {"a file on the way to it",
         [](const fs::path& root) {
             WriteAll(root / "cache", "a file where a folder would be");
             return (root / "cache" / "deeper").string();
         },
         "Not a directory"},
        {"its pictures folder a file",
         [](const fs::path& root) {
             fs::create_directories(root / "cache");
             WriteAll(root / "cache" / "pictures", "not a folder");
             return (root / "cache").string();
         },
         "not a folder"},
        {"its pictures folder a link out of it",
         [](const fs::path& root) {
             fs::create_directories(root / "cache");
             // If the link were followed, entries would land in the outside folder and show in the
             // snapshot.
             fs::create_directory_symlink(root / "outside", root / "cache" / "pictures");
             return (root / "cache").string();
         },
         "a link (not followed)"},
        {"read-only",
         [](const fs::path& root) {
             // Root may write whatever the mode says, so the case would prove nothing.
             if (::geteuid() == 0) return std::string();
             fs::create_directories(root / "cache" / "pictures");
             ::chmod((root / "cache" / "pictures").c_str(), 0555);
             return (root / "cache").string();
         },
         "Permission denied"},
        {"on a full disk",
         [](const fs::path& root) {
             // The words expected below are the system's text for EFBIG, the error of a write past
             // a file size limit.
             fs::create_directories(root / "cache" / "pictures");
             return (root / "cache").string();
         },
         "File too large", true},
    };
    // The last size repeats the first, so neither a new size nor a second request for an old one
    // may bring another warning.
    const glm::ivec2 sizes[] = {{40, 20}, {44, 22}, {80, 40}, {40, 20}};
    for (const BadFolder& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(Cache());
        const std::string folder = c.arrange(Root());
        if (folder.empty()) {
            std::printf("skipped \"%s\": run as root, whom a folder's mode does not stop\n", c.name);
            continue;
        }
        // Taken after the case is arranged, so that only what the rasterizer does can make a
        // difference.
        const auto before = Snapshot(Root());
        std::vector<std::string> messages;
        {
            // Optional so that it can be ended before the scope does: the messages are taken while
            // it holds, and the comparisons run with room to write again.
            std::optional<NoRoomToWrite> full;
            if (c.fullDisk) full.emplace();
            SpriteRasterizer maker(0);
            maker.SetCacheFolder(folder);
            std::vector<std::vector<uint8_t>> made;
            for (glm::ivec2 size : sizes)
                made.push_back(maker.Make(*picture, size).rgba);
            messages = maker.TakeMessages();
            full.reset();
            for (size_t i = 0; i < std::size(sizes); ++i)
                EXPECT_EQ(made[i], Truth(sizes[i])) << i;
        }
        EXPECT_EQ(messages.size(), 1u);
        for (const std::string& m : messages) {
            EXPECT_NE(m.find("picture cache"), std::string::npos) << m;
            EXPECT_NE(m.find(c.cause), std::string::npos) << m;
        }
        // Modes are not part of a snapshot. The folder's mode is put back afterwards so that the
        // next case can clear it away.
        EXPECT_EQ(Snapshot(Root()), before) << "something was made, changed or removed";
        ::chmod((Root() / "cache" / "pictures").c_str(), 0755);
    }
}

struct Damage {
    const char* name;
    // Damages the entry at the path (a sound one is there), with the test's outside folder at hand.
    std::function<void(const fs::path& entry, const fs::path& outside)> apply;
    // The entry is made again in its place; else what is there is left as it is.
    bool replaced;
};

// Three rasterizers take turns on one folder. The first makes a sound entry, which is then
// damaged; the second must notice and still give the right pixels; the third shows what the second
// left behind, an entry it can use or the foreign thing untouched.
TEST_F(RasterCacheTest, ADamagedEntryCostsOneWarningAndIsReplacedOnlyWhenItIsTheCachesOwn) {
    const glm::ivec2 size{40, 20};
    // Empty or cut files and entries that belong to another size or picture are replaced. Bytes
    // that do not begin like an entry, folders, links and pipes may be someone else's and stay.
    const Damage cases[] = {
        {"cut short", [](const fs::path& f, const fs::path&) { fs::resize_file(f, 100); }, true},
        {"cut inside its header", [](const fs::path& f, const fs::path&) { fs::resize_file(f, 5); }, true},
        {"empty", [](const fs::path& f, const fs::path&) { WriteAll(f, ""); }, true},
        {"a byte of its pixels changed",
         [](const fs::path& f, const fs::path&) {
             std::string bytes = ReadAll(f);
             // Flips a single bit and keeps the length and the beginning of the file, so only a
             // check of the contents can tell.
             bytes[bytes.size() - 6] = static_cast<char>(bytes[bytes.size() - 6] ^ 0x20);
             WriteAll(f, bytes);
         },
         true},
        {"bytes after its end", [](const fs::path& f, const fs::path&) { WriteAll(f, ReadAll(f) + "more"); },
         true},
        {"the entry of another size under its name",
         [this](const fs::path& f, const fs::path&) {
             // A whole entry in itself, so what it says of its size has to be held against the
             // size asked for.
             fs::copy_file(MadeEntry(*picture, {20, 10}), f, fs::copy_options::overwrite_existing);
         },
         true},
        {"another picture's entry under its name",
         [this](const fs::path& f, const fs::path&) {
             // The same size as the right picture, so only the picture's hash can tell the two
             // apart.
             files.Write("Other", ".svg", TempResources::Svg(40, 20, "#00ff00", "#ffffff"));
             const auto other =
                 SpriteLibrary::LoadFile(files.PathOf("Resources/Other.svg"), "Other")->image();
             fs::copy_file(MadeEntry(*other, {40, 20}), f, fs::copy_options::overwrite_existing);
         },
         true},
        {"garbage", [](const fs::path& f, const fs::path&) { WriteAll(f, std::string(3000, '\x5a')); },
         false},
        {"a folder under its name",
         [](const fs::path& f, const fs::path&) {
             fs::remove(f);
             fs::create_directory(f);
             WriteAll(f / "inside.txt", "something of someone's");
         },
         false},
        {"a link to a file outside",
         [](const fs::path& f, const fs::path& outside) {
             fs::remove(f);
             fs::create_symlink(outside / "keep.txt", f);
         },
         false},
        {"a link to a sound entry outside",
         [](const fs::path& f, const fs::path& outside) {
             // The target is a perfectly good entry: it is refused for being reached through a
             // link, not for its contents.
             fs::rename(f, outside / "entry.zst");
             fs::create_symlink(outside / "entry.zst", f);
         },
         false},
        {"a named pipe",
         [](const fs::path& f, const fs::path&) {
             // Opening a pipe with no writer blocks by default, so a cache that opened it like a
             // plain file would hang here.
             fs::remove(f);
             ::mkfifo(f.c_str(), 0600);
         },
         false},
    };
    const std::vector<uint8_t> truth = Truth(size);
    for (const Damage& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(Cache());
        // The case with a sound entry outside leaves this file behind, and it would show up in the
        // cases after it.
        fs::remove(Outside() / "entry.zst");
        {
            SpriteRasterizer maker(0);
            maker.SetCacheFolder(Cache().string());
            maker.Make(*picture, size);
        }
        const fs::path entry = EntryPath(size);
        ASSERT_TRUE(fs::is_regular_file(entry));
        c.apply(entry, Outside());
        // Taken after the damage is done, because some cases put files in the outside folder
        // themselves.
        const auto outsideBefore = Snapshot(Outside());
        const auto entryBefore = Snapshot(entry);

        SpriteRasterizer reader(0);
        reader.SetCacheFolder(Cache().string());
        EXPECT_EQ(reader.Make(*picture, size).rgba, truth);
        // The right pixels alone would not show that the entry was refused; the count does.
        EXPECT_EQ(reader.fromCache(), 0u);
        const std::vector<std::string> messages = reader.TakeMessages();
        EXPECT_EQ(messages.size(), 1u);
        for (const std::string& m : messages)
            EXPECT_NE(m.find("damaged entry"), std::string::npos) << m;
        EXPECT_EQ(Snapshot(Outside()), outsideBefore) << "something outside the cache was touched";

        // A new rasterizer can have the picture only from the disk or by making it, so its count
        // tells whether the entry was written again.
        SpriteRasterizer after(0);
        after.SetCacheFolder(Cache().string());
        EXPECT_EQ(after.Make(*picture, size).rgba, truth);
        if (c.replaced) {
            EXPECT_EQ(after.fromCache(), 1u) << "not made again in its place";
            EXPECT_TRUE(after.TakeMessages().empty());
        } else {
            EXPECT_EQ(Snapshot(entry), entryBefore) << "what stood under the entry's name was not left";
            EXPECT_EQ(after.fromCache(), 0u);
        }
    }
}

// Pixels that do not compress, so every entry takes the same room.
std::vector<uint8_t> Noise(int side, unsigned seed) {
    // A fixed seed gives the same bytes on every run, and the cast keeps the low 8 bits of each
    // number.
    std::mt19937 random(seed);
    std::vector<uint8_t> rgba(static_cast<size_t>(side) * side * 4);
    for (uint8_t& b : rgba)
        b = static_cast<uint8_t>(random());
    return rgba;
}

uint64_t DiskBytes(const fs::path& p) {
    struct stat st {};
    ::lstat(p.c_str(), &st);
    // Blocks are counted in units of 512 bytes whatever the file system uses. A file of 16500
    // bytes on 4 KiB blocks takes five of them, 40 units or 20480 bytes. The larger figure is
    // taken, and a path that cannot be read counts as zero.
    return std::max<uint64_t>(static_cast<uint64_t>(st.st_size), static_cast<uint64_t>(st.st_blocks) * 512);
}

// Sets the modification time back, which is what the cache goes by when it looks for the least
// recently used entry.
void SetTime(const fs::path& p, std::chrono::hours ago) {
    fs::last_write_time(p, fs::file_time_type::clock::now() - ago);
}

TEST_F(RasterCacheTest, PastItsBoundTheLeastRecentlyUsedEntriesGoFirstAndNothingElse) {
    const int side = 64;
    const fs::path pictures = Cache() / "pictures";
    fs::create_directories(pictures);
    // Beside the entries: what is not the cache's own stays, whatever its name or age.
    const std::string legacy = "00000000000000aa-64x64-v1.rgba";
    // Begins as the cache's own files do, which is what lets it be removed. The garbage below has
    // a proper entry name but not this beginning, and stays.
    WriteAll(pictures / legacy, std::string("RASTERv\n") + std::string(4000, '\0'));
    const std::string stale = "00000000000000bb-64x64-v2.zst.tmp-12-0";
    WriteAll(pictures / stale, std::string("RASTERv\n") + "cut off");
    const std::string writing = "00000000000000cc-64x64-v2.zst.tmp-13-0";
    WriteAll(pictures / writing, std::string("RASTERv\n") + "being written");
    const std::string garbage = "00000000000000dd-64x64-v2.zst";
    WriteAll(pictures / garbage, std::string(30000, 'g'));
    WriteAll(pictures / "notes.txt", "the user's notes");
    fs::create_symlink(Outside() / "keep.txt", pictures / "00000000000000ee-64x64-v2.zst");
    // The file being written is left out: its recent time is all that sets it apart from the write
    // that was cut off.
    for (const char* old : {legacy.c_str(), stale.c_str(), garbage.c_str(), "notes.txt"})
        SetTime(pictures / old, std::chrono::hours(24 * 30));
    const auto outsideBefore = Snapshot(Outside());

    // Eight entries fit, a ninth does not.
    const uint64_t entryBytes = [&] {
        // Measured in a folder of its own, so the probe takes no room in the cache under test.
        // Measuring a real entry keeps the test free of guesses about the format and the disk's
        // block size.
        RasterCache probe((Root() / "probe").string());
        probe.Store(1, {side, side}, {side, side}, Noise(side, 99));
        return DiskBytes(probe.EntryPath(1, {side, side}));
    }();
    // With entries of 20480 bytes the bound is 174080: eight take 163840, nine would take 184320.
    const uint64_t limit = entryBytes * 8 + entryBytes / 2;
    std::vector<fs::path> entries;
    {
        // The scope ends this cache before the times are changed, so the next one has to learn the
        // folder's state from the disk.
        RasterCache cache(Cache().string(), limit);
        for (unsigned i = 0; i < 8; ++i) {
            cache.Store(100 + i, {side, side}, {side, side}, Noise(side, i));
            entries.push_back(cache.EntryPath(100 + i, {side, side}));
            ASSERT_TRUE(fs::exists(entries.back())) << i;
        }
        EXPECT_TRUE(cache.TakeMessages().empty());
    }
    EXPECT_FALSE(fs::exists(pictures / legacy)) << "an entry of the old format, never read again, stayed";
    EXPECT_FALSE(fs::exists(pictures / stale)) << "a write cut off long ago stayed";
    EXPECT_TRUE(fs::exists(pictures / writing)) << "a write in progress was taken away";
    // Made on eight days in a row; the oldest is then used again today.
    for (size_t i = 0; i < entries.size(); ++i)
        SetTime(entries[i], std::chrono::hours(24 * (10 - i)));
    // The entries are now 10 days old down to 3, in the order they were made.
    RasterCache cache(Cache().string(), limit);
    // Reading an entry marks it as used now. Otherwise this one, the oldest, would be the first to
    // go.
    ASSERT_TRUE(cache.Load(100, {side, side}));
    // Nine entries are half an entry too many, and removing one would do. Two are expected to go,
    // so trimming goes on to somewhat below the bound rather than stopping just under it.
    cache.Store(200, {side, side}, {side, side}, Noise(side, 200));
    entries.push_back(cache.EntryPath(200, {side, side}));

    // Out went the second and third made, the least recently used of all; the rest stayed.
    for (size_t i = 0; i < entries.size(); ++i)
        EXPECT_EQ(fs::exists(entries[i]), i != 1 && i != 2) << entries[i].filename();
    uint64_t held = 0;
    for (const auto& e : fs::directory_iterator(pictures)) {
        const std::string name = e.path().filename().string();
        // Adds up only the cache's own entries: temporary files, the short-named notes, the link
        // and the garbage are left out, as they do not count against the bound.
        if (name.find(".tmp-") == std::string::npos && name.size() > 16 && !e.is_symlink() &&
            e.is_regular_file() && name != garbage)
            held += DiskBytes(e.path());
    }
    EXPECT_LE(held, limit);
    EXPECT_EQ(ReadAll(pictures / garbage), std::string(30000, 'g'));
    EXPECT_EQ(ReadAll(pictures / "notes.txt"), "the user's notes");
    EXPECT_TRUE(fs::is_symlink(pictures / "00000000000000ee-64x64-v2.zst"));
    EXPECT_EQ(Snapshot(Outside()), outsideBefore);
    EXPECT_TRUE(cache.TakeMessages().empty());
}

TEST_F(RasterCacheTest, ABoundLoweredSinceTheLastRunHoldsBeforeAnythingNewIsMade) {
    // Only a picture written counted the folder, so a launch that found everything cached
    // left what a larger bound had allowed.
    const int side = 64;
    std::vector<fs::path> entries;
    {
        RasterCache roomy(Cache().string());
        for (unsigned i = 0; i < 6; ++i) {
            roomy.Store(300 + i, {side, side}, {side, side}, Noise(side, i));
            entries.push_back(roomy.EntryPath(300 + i, {side, side}));
            // Ages run from 10 days for the first entry down to 5 for the last.
            SetTime(entries.back(), std::chrono::hours(24 * (10 - i)));
        }
    }
    // Room for three of the six entries, all of one size because noise does not compress.
    const uint64_t limit = DiskBytes(entries[0]) * 3;
    RasterCache cache(Cache().string(), limit);
    ASSERT_TRUE(cache.Load(305, {side, side}));
    // Nothing is stored through this cache, so the trimming has to come from this call and not
    // from a write.
    cache.Tidy();
    uint64_t held = 0;
    for (const fs::path& e : entries)
        if (fs::exists(e)) held += DiskBytes(e);
    EXPECT_LE(held, limit);
    EXPECT_TRUE(fs::exists(entries[5])) << "the one in use went";
    EXPECT_FALSE(fs::exists(entries[0])) << "the least recently used stayed";
}

TEST_F(RasterCacheTest, WhatItHoldsIsCompressed) {
    // Kept as raw pixels, a launch's pictures took 127 MB.
    SpriteRasterizer maker(0);
    maker.SetCacheFolder(Cache().string());
    const glm::ivec2 size{400, 200};
    maker.Make(*picture, size);
    // The raw pixels would be 400 * 200 * 4 = 320000 bytes, so the entry must stay under 16000.
    EXPECT_LT(fs::file_size(EntryPath(size)), static_cast<uintmax_t>(size.x * size.y * 4 / 20));
    SpriteRasterizer reader(0);
    reader.SetCacheFolder(Cache().string());
    EXPECT_EQ(reader.Make(*picture, size).rgba, Truth(size));
    EXPECT_EQ(reader.fromCache(), 1u);
}

namespace {

// A figure of /proc/self/status in KiB (VmRSS, VmHWM); -1 when it cannot be read.
long StatusKiB(const std::string& key) {
    // Takes the first word of each line, compares it with the key and its colon, and skips the
    // rest of the line if it is another figure.
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word) {
        if (word == key + ":") {
            long kib = -1;
            status >> kib;
            return kib;
        }
        status.ignore(1 << 12, '\n');
    }
    return -1;
}

} // namespace

TEST_F(RasterCacheTest, KeepingAPictureTakesNoSecondPicturesWorthOfMemory) {
    // A full 1280 x 720 screen, 3.5 MiB of pixels, kept as a worker keeps it. The entry was made
    // in room for the worst case, as large as the pixels: the picture twice over at that moment.
    const glm::ivec2 size{1280, 720};
    // 1280 * 720 * 4 is 3686400 bytes, or 3600 KiB. The bound of 2560 KiB below is less than that,
    // so a second buffer as large as the picture would break it.
    std::vector<uint8_t> screen(static_cast<size_t>(size.x * size.y) * 4);
    // The value depends on the column and the channel only, so every row is the same and the
    // picture compresses well. Column 70, channel 1 gives 70 * 2 / 7 = 20.
    for (size_t i = 0; i < screen.size(); ++i)
        screen[i] = static_cast<uint8_t>((i / 4 % 1280) * (i % 4 + 1) / 7);
    // Pixels that do not shrink at all still make a whole entry.
    std::vector<uint8_t> noise(screen.size());
    std::mt19937 random(7);
    for (uint8_t& v : noise)
        v = static_cast<uint8_t>(random());
    RasterCache cache(Cache().string());
    // The peak resident set starts again from the present one.
    if (!(std::ofstream("/proc/self/clear_refs") << "5") || StatusKiB("VmHWM") < 0)
        GTEST_SKIP() << "the peak resident set cannot be reset here";
    // Both pictures are already in memory and so part of this figure. What the peak adds to it is
    // the cost of storing alone.
    const long before = StatusKiB("VmRSS");
    cache.Store(1, size, size, screen);
    const long rise = StatusKiB("VmHWM") - before;
    EXPECT_LT(rise, 2560) << "KiB at the peak beyond what was resident before";
    // Stored after the peak was read, so the picture that does not shrink is checked for its
    // contents and not for its memory.
    cache.Store(2, size, size, noise);
    for (const auto& [hashOf, pixels] : {std::pair{uint64_t{1}, &screen}, std::pair{uint64_t{2}, &noise}}) {
        std::optional<RasterCache::Entry> entry = cache.Load(hashOf, size);
        ASSERT_TRUE(entry) << hashOf;
        EXPECT_EQ(entry->size, size);
        EXPECT_TRUE(entry->rgba == *pixels) << hashOf;
    }
}

TEST_F(RasterCacheTest, APictureRoundedUpPastTheSizeAskedForIsServedFromTheCache) {
    // Kept, then refused on every read as larger than asked for: made again at each launch,
    // and once damaged entries were warned about, warned about each time.
    files.Write("Window", ".svg", TempResources::Svg(1300, 820, "#2a2552", "#1e1a3a"));
    const auto window = SpriteLibrary::LoadFile(files.PathOf("Resources/Window.svg"), "Window")->image();
    // Two thirds of 1300 x 820 is 866.67 x 546.67, and both sides are rounded up here.
    const glm::ivec2 asked{867, 547};
    SpriteRasterizer maker(0);
    maker.SetCacheFolder(Cache().string());
    const SpriteRasterizer::Pixels made = maker.Make(*window, asked);
    // The test means something only if the picture comes out larger than asked for, so it stops
    // here when that no longer holds.
    ASSERT_GT(made.size.x, asked.x) << "the rasteriser no longer rounds this one up: choose another size";
    SpriteRasterizer reader(0);
    reader.SetCacheFolder(Cache().string());
    // Only the size asked for is known to this reader, so the entry has to be found by that and
    // has to carry the real size itself.
    const SpriteRasterizer::Pixels read = reader.Make(*window, asked);
    EXPECT_EQ(reader.fromCache(), 1u);
    EXPECT_EQ(read.size, made.size);
    EXPECT_EQ(read.rgba, made.rgba);
    EXPECT_TRUE(reader.TakeMessages().empty());
}

TEST_F(RasterCacheTest, DeletedWhileTheGameRunsItIsMadeAgain) {
    // Deleting the cache is always safe, also while the game runs.
    SpriteRasterizer maker(0);
    maker.SetCacheFolder(Cache().string());
    maker.Make(*picture, {40, 20});
    fs::remove_all(Cache());
    // Another size than before, so the picture has to be made and stored anew, with the folder
    // gone from under the running rasterizer.
    EXPECT_EQ(maker.Make(*picture, {44, 22}).rgba, Truth({44, 22}));
    EXPECT_TRUE(fs::is_regular_file(EntryPath({44, 22})));
    EXPECT_TRUE(maker.TakeMessages().empty());
}

struct LimitCase {
    // Null stands for a variable that is not set, which is not the same as one set to nothing.
    const char* value;
    uint64_t bytes;
    bool warned;
};

TEST(RasterCacheSettings, TheBoundComesFromTheEnvironmentInWholeMebibytes) {
    // An empty value means the default while "0" is a bound of its own. 16 gives 16 * 1048576 =
    // 16777216 bytes. The refused values keep the default and bring a warning, among them a whole
    // number that is too large.
    const LimitCase cases[] = {
        {nullptr, RasterCache::kDefaultLimitBytes, false},
        {"", RasterCache::kDefaultLimitBytes, false},
        {"16", uint64_t{16} << 20, false},
        {"0", 0, false},
        {"1.5", RasterCache::kDefaultLimitBytes, true},
        {"-4", RasterCache::kDefaultLimitBytes, true},
        {"lots", RasterCache::kDefaultLimitBytes, true},
        {"99999999999", RasterCache::kDefaultLimitBytes, true},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "unset");
        if (c.value)
            ::setenv("CACHE_PROBE_CACHE_MB", c.value, 1);
        else
            ::unsetenv("CACHE_PROBE_CACHE_MB");
        // The variable's name comes from the game's name in capitals, with an underscore for the
        // space. It is process-wide, so it is unset again after the last case for the tests that
        // follow.
        const RasterCache::Settings settings = RasterCache::DefaultSettings("Cache Probe");
        EXPECT_EQ(settings.limitBytes, c.bytes);
        EXPECT_EQ(!settings.warning.empty(), c.warned) << settings.warning;
        if (c.warned) {
            EXPECT_NE(settings.warning.find("CACHE_PROBE_CACHE_MB"), std::string::npos);
        }
    }
    ::unsetenv("CACHE_PROBE_CACHE_MB");
}

TEST_F(RasterCacheTest, ABoundOfNothingKeepsNothing) {
    SpriteRasterizer maker(0);
    maker.SetCacheFolder(Cache().string(), 0);
    EXPECT_EQ(maker.Make(*picture, {40, 20}).rgba, Truth({40, 20}));
    // With a bound of zero not even the folder is made, though the picture itself comes out as
    // usual.
    EXPECT_FALSE(fs::exists(Cache()));
}

} // namespace
