// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The language the system asks for, read as the C library reads the messages' locale: LC_ALL,
// then LC_MESSAGES, then LANG, the first that is set and not empty. A locale names its language
// ("de"), maybe its country ("de_AT"), its character set and a modifier ("de_AT.UTF-8@euro");
// "C" and "POSIX" ask for no language at all.
class Locale {
public:
    Locale() = delete;

    using Environment = std::function<const char*(const char*)>;

    // The locale in effect for messages, from the variables `environment` gives (std::getenv in the game).
    static std::string FromEnvironment(const Environment& environment);
    // The codes a locale may be matched by, most particular first: "de_AT.UTF-8@euro" gives
    // "de_AT", "de"; "C", "POSIX" and "" give none.
    static std::vector<std::string> Candidates(std::string_view locale);
    // The first candidate of `locale` that is among `available`, or empty.
    static std::string Pick(std::string_view locale, const std::vector<std::string>& available);
};

} // namespace engine
