// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/platform/Locale.h"

#include <algorithm>
#include <cctype>

namespace engine {

// Turns the environment's locale setting into one of the language codes on offer. The first
// variable that is set and not empty wins, in the order listed. Candidates cleans such a string
// into codes, the most specific first, and Pick returns the first of them that is available, or an
// empty string.
std::string Locale::FromEnvironment(const Environment& environment) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = environment ? environment(name) : nullptr;
        if (value && *value) return value;
    }
    return {};
}

// "pt-br.UTF-8" gives "pt_BR", then "pt"; "de@euro" gives only "de". A digit or other sign, as in
// "es_419", rejects the whole name.
std::vector<std::string> Locale::Candidates(std::string_view locale) {
    // The character set and the modifier say nothing of the language.
    const size_t cut = locale.find_first_of(".@");
    std::string_view name = locale.substr(0, cut);
    if (name.empty() || name == "C" || name == "POSIX") return {};
    std::string code;
    for (char c : name) {
        if (c == '-') c = '_';
        if (!std::isalpha(static_cast<unsigned char>(c)) && c != '_') return {};
        code += c;
    }
    // The language in lower case, the country in upper case, however the variable wrote them.
    const size_t underscore = code.find('_');
    for (size_t i = 0; i < code.size(); ++i) {
        const auto c = static_cast<unsigned char>(code[i]);
        // Without an underscore, npos exceeds every index, so the whole code is lowered.
        code[i] = static_cast<char>(i < underscore ? std::tolower(c) : std::toupper(c));
    }
    std::vector<std::string> out;
    if (underscore != std::string::npos) {
        if (underscore == 0) return {};
        out.push_back(code);
        code.resize(underscore);
    }
    out.push_back(code);
    return out;
}

std::string Locale::Pick(std::string_view locale, const std::vector<std::string>& available) {
    for (const std::string& candidate : Candidates(locale)) {
        if (std::find(available.begin(), available.end(), candidate) != available.end()) return candidate;
    }
    return {};
}

} // namespace engine
