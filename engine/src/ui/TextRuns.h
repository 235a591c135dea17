// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine::ui {

// One piece of a line of text drawn in one go: one direction, one script, one font.
struct TextRun {
    size_t begin = 0; // bytes of the line
    size_t end = 0;
    bool rightToLeft = false;
    // The script's ISO 15924 code for the shaper ("Hebr", "Arab"), or "Zzzz" for the shaper's own guess.
    const char* script = "Zzzz";
    int font = 0; // 0 the main font, 1 the fallback
};

// How a line of text is laid out: its characters' directions resolved the way the Unicode
// bidirectional algorithm resolves them for plain text without controls (the paragraph's
// direction from its first strong letter, numbers kept left to right, spaces and punctuation
// taking the direction of the letters around them) and cut into runs, in the order they are
// drawn from left to right. Each run keeps its characters in reading order: the shaper lays a
// right-to-left run out from the right, and joins its letters.
class TextRuns {
public:
    enum class Kind : uint8_t { Left, Right, Number, Neutral, Mark };

    // The font each character is drawn with: 0 the main font, 1 the fallback.
    class Fonts {
    public:
        virtual ~Fonts() = default;
        virtual int FontFor(uint32_t code) const = 0;
    };

    static Kind KindOf(uint32_t code);
    // The script a letter asks the shaper for, or null for one that takes its neighbours'.
    static const char* ScriptOf(uint32_t code);
    // Whether the line has a right-to-left letter.
    static bool HasRightToLeft(std::string_view line);
    // Whether the paragraph reads from the right: its first strong letter is of a right-to-left script.
    static bool ReadsFromTheRight(std::string_view line);

    // The runs of one line (no line break in it), left to right, into `out` (cleared first);
    // `scratch` is kept between calls so a line costs no allocation once it has grown.
    struct Scratch {
        std::vector<uint32_t> codes;
        std::vector<size_t> starts;
        std::vector<Kind> kinds;
        std::vector<uint8_t> levels;
        std::vector<int> fonts;
        std::vector<uint8_t> runLevels;
    };
    static void Split(std::string_view line, const Fonts& fonts, Scratch& scratch, std::vector<TextRun>& out);
};

} // namespace engine::ui
