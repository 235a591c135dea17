// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

// A resources folder of its own for one test: files written into it are
// found by resource path, and the whole folder goes when the test ends.
class TempResources {
public:
    TempResources() {
        static std::atomic<int> counter{0};
        _root = std::filesystem::temp_directory_path() /
                ("laserline-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(_root / "Resources");
    }
    ~TempResources() {
        std::error_code ec;
        std::filesystem::remove_all(_root, ec);
    }
    TempResources(const TempResources&) = delete;
    TempResources& operator=(const TempResources&) = delete;

    // The asset root to give engine::Resources.
    std::string root() const { return _root.string(); }
    std::string PathOf(const std::string& relative) const { return (_root / relative).string(); }

    // Writes "<root>/Resources/<resourcePath><extension>".
    std::string Write(const std::string& resourcePath, const std::string& extension,
                      const std::string& text) const {
        std::filesystem::path file = _root / "Resources" / (resourcePath + extension);
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
        return file.string();
    }

    // A plain rectangle of one colour, optionally with a second colour on its right half.
    static std::string Svg(int width, int height, const std::string& left, const std::string& right,
                           const std::string& extraAttributes = {}) {
        return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) + "\" height=\"" +
               std::to_string(height) + "\" viewBox=\"0 0 " + std::to_string(width) + " " +
               std::to_string(height) + "\" " + extraAttributes + ">" + "<rect x=\"-2\" y=\"-2\" width=\"" +
               std::to_string(width / 2 + 2) + "\" height=\"" + std::to_string(height + 4) + "\" fill=\"" +
               left + "\"/>" + "<rect x=\"" + std::to_string(width / 2) + "\" y=\"-2\" width=\"" +
               std::to_string(width / 2 + 2) + "\" height=\"" + std::to_string(height + 4) + "\" fill=\"" +
               right + "\"/></svg>";
    }

private:
    std::filesystem::path _root;
};
