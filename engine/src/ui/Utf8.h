// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine::ui {

// The little UTF-8 handling text fields need.
class Utf8 {
public:
    // Decodes one character at `text[at]`; returns its length in bytes, or 0 when the bytes are not UTF-8.
    static size_t Decode(std::string_view text, size_t at, uint32_t& codePoint);
    static size_t CountCharacters(std::string_view text);
    // Byte length of the last character, or 0 for empty text.
    static size_t LastCharacterLength(std::string_view text);
    // Characters a player can type: no control characters, no invalid bytes.
    static bool IsPrintable(uint32_t codePoint);
    // Appends the printable characters of `text` to `out` until `out` holds `limit`
    // characters (0: no limit). Returns how many characters were appended.
    static size_t AppendPrintable(std::string& out, std::string_view text, size_t limit);
};

} // namespace engine::ui
