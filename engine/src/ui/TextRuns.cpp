// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextRuns.h"

#include "Utf8.h"

#include <algorithm>
#include <cstring>

namespace engine::ui {

namespace {

// Splits a line of UTF-8 into runs of one direction, font and script, and puts them in the order
// they appear from left to right. Split decodes the line, gives each character a kind, settles
// marks, numbers and neutrals from what surrounds them, turns kinds into levels, cuts the runs and
// finally reorders them. The working arrays live in the caller's Scratch and go by character,
// except runLevels, which goes by run and must stay in step with the output. It is a reduced form
// of the Unicode bidirectional algorithm, in which embedding controls count as plain neutrals.
bool In(uint32_t c, uint32_t first, uint32_t last) {
    return c >= first && c <= last;
}

// The marks that sit on the letter before them (Hebrew points, Arabic vowels, the combining
// accents) and the joiners: they go where their letter goes.
bool IsMark(uint32_t c) {
    return In(c, 0x0300, 0x036F) || In(c, 0x0591, 0x05BD) || c == 0x05BF || In(c, 0x05C1, 0x05C2) ||
           In(c, 0x05C4, 0x05C5) || c == 0x05C7 || In(c, 0x0610, 0x061A) || In(c, 0x064B, 0x065F) ||
           c == 0x0670 || In(c, 0x06D6, 0x06DC) || In(c, 0x06DF, 0x06E4) || In(c, 0x06E7, 0x06E8) ||
           In(c, 0x06EA, 0x06ED) || In(c, 0x200C, 0x200D) || In(c, 0xFE00, 0xFE0F) || In(c, 0x20D0, 0x20FF) ||
           In(c, 0x1AB0, 0x1AFF) || In(c, 0x1DC0, 0x1DFF) || In(c, 0xFE20, 0xFE2F) || In(c, 0xE0100, 0xE01EF);
}

bool IsRightToLeft(uint32_t c) {
    return In(c, 0x0590, 0x08FF) || In(c, 0xFB1D, 0xFDFF) || In(c, 0xFE70, 0xFEFF) ||
           In(c, 0x10800, 0x10FFF) || In(c, 0x1E800, 0x1EFFF);
}

// What is neither a letter nor a digit: spaces, punctuation, symbols (emoji among them).
bool IsNeutral(uint32_t c) {
    if (c < 0x80) return !((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'));
    return In(c, 0x00A0, 0x00BF) || c == 0x00D7 || c == 0x00F7 || In(c, 0x2000, 0x2BFF) ||
           In(c, 0x3000, 0x3003) || In(c, 0xFE30, 0xFE4F) || In(c, 0xFF01, 0xFF0F) || In(c, 0x1F000, 0x1FAFF);
}

} // namespace

TextRuns::Kind TextRuns::KindOf(uint32_t c) {
    // The order of these tests matters: Arabic digits and marks lie inside the right-to-left
    // ranges, and IsNeutral would claim the ASCII digits.
    if ((c >= '0' && c <= '9') || In(c, 0x0660, 0x0669) || In(c, 0x06F0, 0x06F9)) return Kind::Number;
    if (IsMark(c)) return Kind::Mark;
    if (IsRightToLeft(c)) return Kind::Right;
    if (IsNeutral(c)) return Kind::Neutral;
    return Kind::Left;
}

const char* TextRuns::ScriptOf(uint32_t c) {
    if (In(c, 0x0590, 0x05FF) || In(c, 0xFB1D, 0xFB4F)) return "Hebr";
    // Digits and marks in these blocks give null, so they join the run before them instead of
    // starting one for their script.
    if (In(c, 0x0600, 0x06FF) || In(c, 0x0750, 0x077F) || In(c, 0x08A0, 0x08FF) || In(c, 0xFB50, 0xFDFF) ||
        In(c, 0xFE70, 0xFEFF))
        return KindOf(c) == Kind::Right ? "Arab" : nullptr;
    if (In(c, 0x0700, 0x074F)) return "Syrc";
    if (In(c, 0x0780, 0x07BF)) return "Thaa";
    if (In(c, 0x07C0, 0x07FF)) return "Nkoo";
    return nullptr;
}

bool TextRuns::HasRightToLeft(std::string_view line) {
    for (size_t at = 0; at < line.size();) {
        uint32_t c = 0;
        const size_t length = Utf8::Decode(line, at, c);
        if (length == 0) return false;
        if (KindOf(c) == Kind::Right) return true;
        at += length;
    }
    return false;
}

// The first letter with a direction decides; digits, marks and neutrals are passed over, so "12 ("
// before a Hebrew letter still reads from the right.
bool TextRuns::ReadsFromTheRight(std::string_view line) {
    for (size_t at = 0; at < line.size();) {
        uint32_t c = 0;
        const size_t length = Utf8::Decode(line, at, c);
        if (length == 0) return false;
        const Kind kind = KindOf(c);
        if (kind == Kind::Right) return true;
        if (kind == Kind::Left) return false;
        at += length;
    }
    return false;
}

void TextRuns::Split(std::string_view line, const Fonts& fonts, Scratch& s, std::vector<TextRun>& out) {
    out.clear();
    s.codes.clear();
    s.starts.clear();
    s.kinds.clear();
    s.fonts.clear();
    s.runLevels.clear();
    for (size_t at = 0; at < line.size();) {
        uint32_t c = 0;
        size_t length = Utf8::Decode(line, at, c);
        if (length == 0) {
            // A broken byte is drawn as the font draws it, as one neutral character.
            c = 0xFFFD;
            length = 1;
        }
        s.codes.push_back(c);
        s.starts.push_back(at);
        at += length;
    }
    // One entry past the last character, so that starts[i + 1] is the end of every character, the
    // last included.
    s.starts.push_back(line.size());
    const size_t n = s.codes.size();
    // Past this point there is at least one run, which the search for the highest level relies on.
    if (n == 0) return;

    const bool paragraphRight = ReadsFromTheRight(line);
    const Kind sos = paragraphRight ? Kind::Right : Kind::Left;
    // A mark takes its letter's kind; a number after left-to-right letters (or at the start of
    // a left-to-right paragraph) is one of them.
    Kind lastStrong = sos;
    for (size_t i = 0; i < n; ++i) {
        Kind kind = KindOf(s.codes[i]);
        // The kind before is already settled, so several marks in a row all end up with their
        // letter's kind.
        if (kind == Kind::Mark) kind = i > 0 ? s.kinds[i - 1] : sos;
        if (kind == Kind::Left || kind == Kind::Right) lastStrong = kind;
        // In "abc 12" the digits become Left; after a Hebrew letter they stay Number and get a
        // level of their own.
        if (kind == Kind::Number && lastStrong == Kind::Left) kind = Kind::Left;
        s.kinds.push_back(kind);
    }
    // Spaces and punctuation between two letters of one direction (numbers counting as
    // right-to-left) go with them; otherwise with the paragraph.
    for (size_t i = 0; i < n;) {
        if (s.kinds[i] != Kind::Neutral) {
            ++i;
            continue;
        }
        size_t j = i;
        while (j < n && s.kinds[j] == Kind::Neutral)
            ++j;
        const auto side = [&](Kind k) { return k == Kind::Number ? Kind::Right : k; };
        const Kind before = i > 0 ? side(s.kinds[i - 1]) : sos;
        const Kind after = j < n ? side(s.kinds[j]) : sos;
        // In a left-to-right paragraph a space between two Hebrew words becomes Right and keeps
        // them together; between a Latin and a Hebrew word the sides differ, and it becomes Left.
        const Kind resolved = before == after ? before : sos;
        for (size_t k = i; k < j; ++k)
            s.kinds[k] = resolved;
        i = j;
    }
    s.levels.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const Kind k = s.kinds[i];
        // Odd levels read right to left, even ones left to right. Numbers among right-to-left
        // letters get 2, so their digits keep their order inside a stretch that is turned round.
        // In a right-to-left paragraph the base is 1, and Latin letters share level 2 with
        // numbers.
        if (!paragraphRight) {
            s.levels[i] = k == Kind::Left ? 0 : (k == Kind::Right ? 1 : 2);
        } else {
            s.levels[i] = k == Kind::Right ? 1 : 2;
        }
    }

    // Runs in reading order: one level, one font, one script.
    for (size_t i = 0; i < n; ++i) {
        int font = fonts.FontFor(s.codes[i]);
        // Keeps a mark in the font of the character it sits on, even where FontFor would choose
        // another.
        if (KindOf(s.codes[i]) == Kind::Mark && i > 0) font = s.fonts[i - 1];
        s.fonts.push_back(font);
        const char* script = ScriptOf(s.codes[i]);
        TextRun* last = out.empty() ? nullptr : &out.back();
        // "Zzzz" stands for a script not known yet. A bracket followed by Hebrew letters at the
        // same level and font makes one run, which takes "Hebr" at the first letter.
        const bool sameScript = last && (!script || std::strcmp(last->script, "Zzzz") == 0 ||
                                         std::strcmp(last->script, script) == 0);
        if (last && s.runLevels.back() == s.levels[i] && last->font == font && sameScript) {
            last->end = s.starts[i + 1];
            if (script && std::strcmp(last->script, "Zzzz") == 0) last->script = script;
            continue;
        }
        TextRun run;
        run.begin = s.starts[i];
        run.end = s.starts[i + 1];
        run.rightToLeft = (s.levels[i] & 1) != 0;
        run.script = script ? script : "Zzzz";
        run.font = font;
        out.push_back(run);
        s.runLevels.push_back(s.levels[i]);
    }
    // From the highest level down to the lowest odd one, every stretch at that level or higher
    // turns round.
    const uint8_t highest = *std::max_element(s.runLevels.begin(), s.runLevels.end());
    // Hebrew word A, the number 12 and Hebrew word B in a left-to-right paragraph have levels 1,
    // 2, 1. Level 2 turns the number's run alone, changing nothing; level 1 turns all three into
    // B, 12, A. Runs at level 0 are never moved themselves.
    for (uint8_t level = highest; level >= 1; --level) {
        for (size_t i = 0; i < out.size();) {
            if (s.runLevels[i] < level) {
                ++i;
                continue;
            }
            size_t j = i;
            while (j < out.size() && s.runLevels[j] >= level)
                ++j;
            // Only the order of the runs changes; their byte ranges still follow the line, and
            // rightToLeft tells how each one reads.
            std::reverse(out.begin() + static_cast<std::ptrdiff_t>(i),
                         out.begin() + static_cast<std::ptrdiff_t>(j));
            // The levels turn with their runs, or the next lower pass would test the wrong ones.
            std::reverse(s.runLevels.begin() + static_cast<std::ptrdiff_t>(i),
                         s.runLevels.begin() + static_cast<std::ptrdiff_t>(j));
            i = j;
        }
    }
}

} // namespace engine::ui
