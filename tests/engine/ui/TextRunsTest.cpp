// SPDX-License-Identifier: GPL-3.0-or-later
// How a line is cut into runs of one direction, script and font, left to right.
#include "ui/TextRuns.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::ui::TextRun;
using engine::ui::TextRuns;

namespace {

// The fallback draws the emoji; the main font everything else.
struct EmojiFallback final : TextRuns::Fonts {
    int FontFor(uint32_t code) const override { return code >= 0x1F300 ? 1 : 0; }
};

// The runs as "text>" (left to right) or "text<" (right to left), with the script and "*" for the fallback.
std::string Layout(const std::string& line) {
    std::vector<TextRun> runs;
    TextRuns::Scratch scratch;
    TextRuns::Split(line, EmojiFallback(), scratch, runs);
    std::string out;
    for (const TextRun& r : runs) {
        if (!out.empty()) out += "|";
        out += line.substr(r.begin, r.end - r.begin);
        out += r.rightToLeft ? "<" : ">";
        if (std::string(r.script) != "Zzzz") out += r.script;
        if (r.font == 1) out += "*";
    }
    return out;
}

} // namespace

TEST(TextRuns, LinesAreCutByDirectionScriptAndFontInTheOrderTheyAreDrawn) {
    struct Case {
        const char* line;
        const char* runs;
    };
    const Case cases[] = {
        {"Start", "Start>"},
        {"Score 120", "Score 120>"},
        // Hebrew and Arabic read from the right; the shaper lays each run out from its right end.
        {"דני", "דני<Hebr"},
        {"سارة محمد", "سارة محمد<Arab"},
        // In a left-to-right line the Hebrew word stands where it is read.
        {"Hi דני", "Hi >|דני<Hebr"},
        // A line that starts with a Hebrew letter reads from the right: the Latin word is drawn
        // to the left of it, and the space between them goes with the Hebrew.
        {"דני Bob", "Bob>|דני <Hebr"},
        // Numbers keep their own order, left of the Hebrew they follow.
        {"דני 42", "42>|דני <Hebr"},
        {"Hi דני 42", "Hi >|42>|דני <Hebr"},
        // Points on a Hebrew letter stay on it.
        {"שָׁלוֹם", "שָׁלוֹם<Hebr"},
        // A symbol the main font lacks is its own run, in the fallback.
        {"Ann 🚀", "Ann >|🚀>*"},
        {"🚀🎮", "🚀🎮>*"},
        {"דני 🚀", "🚀<*|דני <Hebr"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Layout(c.line), c.runs) << c.line;
}

TEST(TextRuns, TellsWhichLinesNeedThem) {
    EXPECT_FALSE(TextRuns::HasRightToLeft("Leaderboard"));
    EXPECT_FALSE(TextRuns::HasRightToLeft("Лазерная линия"));
    EXPECT_TRUE(TextRuns::HasRightToLeft("Tal טל"));
    EXPECT_TRUE(TextRuns::ReadsFromTheRight("42 טל"));
    EXPECT_FALSE(TextRuns::ReadsFromTheRight("Tal טל"));
}
