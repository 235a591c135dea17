// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cctype>
#include <string>

namespace testsupport {

// A table row's words as a test name ("a blow the shield takes" -> "ABlowTheShieldTakes"), for
// parameterised tests whose cases are described in words.
inline std::string CaseName(const char* words) {
    std::string name;
    bool upper = true;
    for (const char* p = words; *p; ++p) {
        const unsigned char ch = static_cast<unsigned char>(*p);
        if (!std::isalnum(ch)) {
            upper = true;
            continue;
        }
        name += upper ? static_cast<char>(std::toupper(ch)) : static_cast<char>(ch);
        upper = false;
    }
    return name;
}

} // namespace testsupport
