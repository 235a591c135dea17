// SPDX-License-Identifier: GPL-3.0-or-later
// Whatever is typed or pasted into the name field, through the cleaning the name form applies:
// what comes out is short, one line, trimmed, and cleaning it again changes nothing.
#include "Code/Ui/PlayerName.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string name = PlayerName::Clean(std::string_view(reinterpret_cast<const char*>(data), size));
    // Four bytes is the longest a character is written in.
    if (name.size() > static_cast<size_t>(PlayerName::kMostCharacters) * 4) __builtin_trap();
    for (char c : name)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) __builtin_trap();
    if (!name.empty() && (name.front() == ' ' || name.back() == ' ')) __builtin_trap();
    if (PlayerName::Clean(name) != name) __builtin_trap();
    return 0;
}
