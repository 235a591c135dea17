// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

// A folder of the fuzz target's own in memory (/dev/shm when there is one), for the targets whose
// loader reads a file by path: the input is written there and read back by the game's own code.
// Everything in it is removed when the target ends.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& name) {
        std::error_code ec;
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                               ? "/dev/shm"
                                               : std::filesystem::temp_directory_path();
        _path = base / ("laserline-fuzz-" + name + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(_path, ec);
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return _path; }

    void Write(const std::filesystem::path& relative, const uint8_t* data, size_t size) const {
        const std::filesystem::path file = _path / relative;
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    void Write(const std::filesystem::path& relative, const std::string& text) const {
        Write(relative, reinterpret_cast<const uint8_t*>(text.data()), text.size());
    }

    // Removes everything the last input left in `relative` (copies set aside, temporaries).
    void Empty(const std::filesystem::path& relative = {}) const {
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(_path / relative, ec))
            std::filesystem::remove_all(entry.path(), ec);
    }

private:
    std::filesystem::path _path;
};
