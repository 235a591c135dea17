// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ManualFormatter.h"

#include <CLI/CLI.hpp>

namespace engine {

std::string ManualFormatter::Escape(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            // A plain "-" is a hyphen that may be drawn as a dash; flags are typed with the minus.
            out += "\\-";
        else if (c == '\n')
            out += ' ';
        else
            out += c;
    }
    // A line that starts with a dot or an apostrophe would be read as a request.
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
    return out;
}

std::string ManualFormatter::make_help(const CLI::App* app, std::string, CLI::AppFormatMode) const {
    std::string out;
    for (const CLI::Option* option : app->get_options()) {
        out += ".TP\n";
        const std::string& value = option->get_type_name();
        out += value.empty() ? ".B " + Escape(option->get_name()) + "\n"
                             : ".BI " + Escape(option->get_name()) + " \" " + Escape(value) + "\"\n";
        out += Escape(option->get_description()) + "\n";
    }
    return out;
}

} // namespace engine
