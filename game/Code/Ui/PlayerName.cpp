// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Ui/PlayerName.h"

namespace {

// One decoded character and the bytes it came from.
struct Character {
    char32_t code = 0;
    std::string_view bytes;
};

// Reads the well-formed UTF-8 character at `at` into `out`; false for a broken sequence, of
// which one byte is skipped, so the rest of the text is still read.
bool Next(std::string_view text, size_t& at, Character& out) {
    const auto lead = static_cast<unsigned char>(text[at]);
    size_t length = 1;
    char32_t code = lead;
    char32_t least = 0;
    if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
        least = 0x10000;
    } else if (lead >= 0xE0) {
        length = lead <= 0xEF ? 3 : 0;
        code = lead & 0x0F;
        least = 0x800;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
        least = 0x80;
    } else if (lead >= 0x80) {
        length = 0;
    }
    if (length == 0 || at + length > text.size()) {
        ++at;
        return false;
    }
    for (size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) {
            ++at;
            return false;
        }
        code = (code << 6) | (next & 0x3F);
    }
    const bool wellFormed = code >= least && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
    if (!wellFormed) {
        ++at;
        return false;
    }
    out.code = code;
    out.bytes = text.substr(at, length);
    at += length;
    return true;
}

// The C0 and C1 controls and DEL: tabs and line breaks included, a name is one line.
bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// The invisible marks, embeddings, overrides and isolates that set the direction of the text
// around them: one kept in a name turns the rest of its row (the score beside it too) the other
// way. The letters of right-to-left scripts carry their own direction and need none of them.
bool IsDirectionControl(char32_t c) {
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

// The spaces of any script, which the trim treats alike: an ideographic or no-break space at
// the end of a name is as invisible as an ASCII one.
bool IsSpace(char32_t c) {
    return c == 0x20 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200B) || c == 0x202F ||
           c == 0x205F || c == 0x3000 || c == 0xFEFF;
}

} // namespace

std::string PlayerName::Clean(std::string_view typed) {
    std::string kept;
    kept.reserve(typed.size());
    // Where the kept text ends without its trailing spaces.
    size_t endOfWord = 0;
    int characters = 0;
    size_t at = 0;
    Character c;
    while (at < typed.size()) {
        if (!Next(typed, at, c) || IsControl(c.code) || IsDirectionControl(c.code)) continue;
        const bool space = IsSpace(c.code);
        if (space && kept.empty()) continue;
        if (characters == kMostCharacters) break;
        kept.append(c.bytes);
        ++characters;
        if (!space) endOfWord = kept.size();
    }
    kept.resize(endOfWord);
    return kept;
}
