// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/UsageFormatter.h"

#include <CLI/CLI.hpp>

#include <sstream>

namespace engine {

namespace {
// Where the help starts: "  --record-audio OUT.wav " fills the column exactly.
constexpr size_t kHelpColumn = 25;
} // namespace

std::string UsageFormatter::make_help(const CLI::App* app, std::string, CLI::AppFormatMode) const {
    std::string out =
        "Usage: " + app->get_name() + " [flags]   (a flag's value may also be written --flag=VALUE)\n";
    for (const CLI::Option* option : app->get_options()) {
        std::string head = "  " + option->get_name();
        if (!option->get_type_name().empty()) head += " " + option->get_type_name();
        // A flag too long for the column keeps a clear gap before its help.
        head += head.size() < kHelpColumn ? std::string(kHelpColumn - head.size(), ' ') : "   ";
        std::istringstream help(option->get_description());
        std::string line;
        bool first = true;
        while (std::getline(help, line)) {
            out += (first ? head : std::string(kHelpColumn, ' ')) + line + "\n";
            first = false;
        }
    }
    return out;
}

} // namespace engine
