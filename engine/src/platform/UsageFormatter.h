// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <CLI/CLI.hpp>

#include <string>

namespace engine {

// Writes the --help text from the command line's table: a usage line, then a flag a line with
// its value's name, its help in a column beside it and the help's further lines under it.
class UsageFormatter final : public CLI::FormatterBase {
public:
    std::string make_help(const CLI::App* app, std::string name, CLI::AppFormatMode mode) const override;
};

} // namespace engine
