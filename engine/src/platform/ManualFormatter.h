// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <CLI/CLI.hpp>

#include <string>

namespace engine {

// Writes the command line's table as a manual page's list of flags, in man(7)'s macros: a tagged
// paragraph a flag, its name in bold, its value's name in italics and its help as one paragraph.
class ManualFormatter final : public CLI::FormatterBase {
public:
    std::string make_help(const CLI::App* app, std::string name, CLI::AppFormatMode mode) const override;

    // Text made safe for roff: backslashes and hyphens escaped, no line read as a request.
    static std::string Escape(const std::string& text);
};

} // namespace engine
