// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>

namespace engine {

// Every kind of file the engine loads has a size it may not pass, far above the
// largest file of that kind the game ships (docs/hardening.md lists them). A
// file is measured as it is opened, before a byte of it is read, so one that
// is gigabytes long costs neither the memory nor the time of reading it; the
// read itself stops a byte past the limit, so a file that grows meanwhile, or
// a pipe that never ends, is refused as well.
class FileLimit {
public:
    static constexpr uint64_t kKiB = 1024;
    static constexpr uint64_t kMiB = 1024 * kKiB;

    static constexpr uint64_t kSvg = 4 * kMiB;
    static constexpr uint64_t kPng = 64 * kMiB;
    static constexpr uint64_t kAnimator = 1 * kMiB; // controllers and clip files alike
    static constexpr uint64_t kSoundBank = 1 * kMiB;
    static constexpr uint64_t kFont = 32 * kMiB;
    static constexpr uint64_t kCatalogue = 4 * kMiB; // a language's words (.mo)
    static constexpr uint64_t kInputScript = 1 * kMiB;
    static constexpr uint64_t kPreferences = 1 * kMiB;

    enum class Result {
        Read,
        Unreadable, // missing, a folder, or failing as it is read
        TooLarge,
    };

    // The whole file into `text`. Anything but Read leaves `text` empty and says why in `error`
    // ("cannot be opened (...)", "is a folder", "is 1073741825 bytes, more than the limit of 1 MiB").
    // What is not a regular file (a pipe, a device) is read to a byte past the limit.
    static Result Read(const std::string& path, uint64_t limit, std::string& text, std::string& error);
    // The same checks, then only the first `count` bytes (fewer when the file is shorter).
    static Result ReadStart(const std::string& path, uint64_t limit, size_t count, std::string& text,
                            std::string& error);

    // "is <size> bytes, more than the limit of <limit>"; without a size above the limit (a pipe,
    // or a file that grew while it was read) only "is more than the limit of <limit>".
    static std::string TooLarge(uint64_t size, uint64_t limit);
    // A limit as written in messages and docs: "64 KiB", "4 MiB", or bytes.
    static std::string Amount(uint64_t bytes);
};

} // namespace engine
