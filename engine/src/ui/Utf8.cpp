// SPDX-License-Identifier: GPL-3.0-or-later
#include "Utf8.h"

namespace engine::ui {

// Walks UTF-8 bytes one character at a time to count characters, measure the last one and filter
// text being appended. Counting and appending both advance by the length Decode returns and step a
// single byte when it returns 0, so a broken sequence cannot stall them. When Decode fails,
// `codePoint` keeps its earlier value.
size_t Utf8::Decode(std::string_view text, size_t at, uint32_t& codePoint) {
    if (at >= text.size()) return 0;
    const auto b0 = static_cast<unsigned char>(text[at]);
    size_t length = 0;
    uint32_t cp = 0;
    uint32_t least = 0;
    if (b0 < 0x80) {
        codePoint = b0;
        return 1;
    } else if ((b0 & 0xE0) == 0xC0) {
        length = 2;
        cp = b0 & 0x1F;
        least = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        length = 3;
        cp = b0 & 0x0F;
        least = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        length = 4;
        cp = b0 & 0x07;
        least = 0x10000;
    } else {
        return 0;
    }
    if (at + length > text.size()) return 0;
    for (size_t i = 1; i < length; ++i) {
        const auto b = static_cast<unsigned char>(text[at + i]);
        if ((b & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six low bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (b & 0x3F);
    }
    // Overlong forms, surrogates and values past the last plane are not characters.
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    codePoint = cp;
    return length;
}

size_t Utf8::CountCharacters(std::string_view text) {
    size_t count = 0;
    for (size_t i = 0; i < text.size();) {
        uint32_t cp = 0;
        const size_t n = Decode(text, i, cp);
        // A byte that does not decode counts as one character, so 'A', FF, 'B' gives 3.
        i += n ? n : 1;
        ++count;
    }
    return count;
}

size_t Utf8::LastCharacterLength(std::string_view text) {
    if (text.empty()) return 0;
    size_t start = text.size() - 1;
    // Steps back over continuation bytes, at most to the fourth byte from the end. The sequence is
    // not validated, so malformed text still gives a length of 1 to 4.
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80 && text.size() - start < 4)
        --start;
    return text.size() - start;
}

bool Utf8::IsPrintable(uint32_t cp) {
    if (cp < 0x20 || cp == 0x7F) return false;
    if (cp >= 0x80 && cp < 0xA0) return false;
    // Private-use and non-characters show as boxes; keep them out of names.
    if (cp >= 0xE000 && cp <= 0xF8FF) return false;
    if (cp == 0xFFFE || cp == 0xFFFF) return false;
    return true;
}

size_t Utf8::AppendPrintable(std::string& out, std::string_view text, size_t limit) {
    // Undecodable bytes already in `out` use up the limit too, while those in `text` are dropped.
    size_t have = CountCharacters(out);
    size_t appended = 0;
    for (size_t i = 0; i < text.size();) {
        uint32_t cp = 0;
        const size_t n = Decode(text, i, cp);
        if (n == 0) {
            ++i;
            continue;
        }
        if (IsPrintable(cp)) {
            // Checked before appending, so an `out` already at or past the limit gains nothing and
            // is not shortened.
            if (limit != 0 && have >= limit) break;
            out.append(text.substr(i, n));
            ++have;
            ++appended;
        }
        i += n;
    }
    return appended;
}

} // namespace engine::ui
