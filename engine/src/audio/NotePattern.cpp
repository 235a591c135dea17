// SPDX-License-Identifier: GPL-3.0-or-later
#include "NotePattern.h"

#include <cctype>
#include <cmath>

namespace engine {
namespace {

// Turns pattern text into timed notes with a recursive parser. Parse sets up a Cursor over the
// text and a Builder for the output; ParseSequence splits the text into tokens and bracketed
// groups, and ApplyToken plays each token at the current beat and moves the beat on. Repeats are
// written out in full, so the result is a flat list. A failure puts a message in error and ends
// the parse.
struct Cursor {
    std::string_view text;
    size_t pos = 0;
    void SkipSpace() {
        while (pos < text.size() && (std::isspace(static_cast<unsigned char>(text[pos])) || text[pos] == '|'))
            ++pos;
    }
    // Also skips spaces and bars, so after false pos is on a character that starts something.
    bool AtEnd() {
        SkipSpace();
        return pos >= text.size();
    }
};

// notes, error and steps are references and so are shared with a group's probe; beat, lastFirst
// and lastCount are the probe's own and must be copied back.
struct Builder {
    float step;
    int transpose;
    std::vector<MusicNote>& notes;
    float beat = 0;
    // Notes of the last note or chord token, which "-" extends.
    size_t lastFirst = 0;
    size_t lastCount = 0;
    std::string& error;
    // Tokens played so far, repeats included; nested repeats multiply, so this is what bounds the work.
    size_t& steps;
};

// Far more than the longest piece can hold (120 seconds at 1200 beats a minute, sixteenth steps).
constexpr size_t kMaxSteps = 65536;

int ReadRepeat(Cursor& c, std::string& error) {
    if (c.pos < c.text.size() && c.text[c.pos] == '*') {
        ++c.pos;
        int n = 0;
        size_t digits = 0;
        while (c.pos < c.text.size() && std::isdigit(static_cast<unsigned char>(c.text[c.pos]))) {
            n = n * 10 + (c.text[c.pos] - '0');
            ++c.pos;
            ++digits;
            // Stops before a long run of digits can overflow n; the check below rejects it.
            if (n > 1000) break;
        }
        if (digits == 0 || n < 1 || n > 1000) {
            error = "a repeat needs a count from 1 to 1000 after '*'";
            return -1;
        }
        return n;
    }
    return 1;
}

bool ApplyToken(Builder& b, std::string_view token) {
    if (++b.steps > kMaxSteps) {
        b.error = "the pattern has more than " + std::to_string(kMaxSteps) + " steps";
        return false;
    }
    if (token == ".") {
        // A rest ends the hold: a '-' right after it is an error.
        b.lastCount = 0;
        b.beat += b.step;
        return true;
    }
    if (token == "-") {
        if (b.lastCount == 0) {
            b.error = "'-' holds a note, but no note comes before it";
            return false;
        }
        // Lengthens each note of a chord: in "c4+e4 - -" both last three steps.
        for (size_t i = 0; i < b.lastCount; ++i)
            b.notes[b.lastFirst + i].beats += b.step;
        b.beat += b.step;
        return true;
    }
    if (token == "x" || token == "X" || token == "o") {
        MusicNote n;
        n.beat = b.beat;
        n.beats = b.step;
        n.freq = 0;
        n.velocity = token == "X" ? 1.0f : token == "x" ? 0.75f : 0.4f;
        b.lastFirst = b.notes.size();
        b.lastCount = 1;
        b.notes.push_back(n);
        b.beat += b.step;
        return true;
    }
    b.lastFirst = b.notes.size();
    b.lastCount = 0;
    size_t start = 0;
    // Including the end lets a trailing '+' yield an empty part, which Frequency rejects, instead
    // of passing unnoticed.
    while (start <= token.size()) {
        size_t plus = token.find('+', start);
        std::string_view part =
            token.substr(start, plus == std::string_view::npos ? std::string_view::npos : plus - start);
        float velocity = 0.8f;
        if (!part.empty() && part.back() == '!') {
            velocity = 1.0f;
            part.remove_suffix(1);
        }
        MusicNote n;
        if (!NotePattern::Frequency(part, b.transpose, n.freq)) {
            b.error = "\"" + std::string(token) + "\" is not a note, chord, hit, rest or hold";
            return false;
        }
        n.beat = b.beat;
        n.beats = b.step;
        n.velocity = velocity;
        b.notes.push_back(n);
        ++b.lastCount;
        if (plus == std::string_view::npos) break;
        start = plus + 1;
    }
    b.beat += b.step;
    return true;
}

// Plays tokens until the text ends or, in a group, a ']' is met; the cursor is left on that ']'
// for the caller to check and step over.
bool ParseSequence(Builder& b, Cursor& c, bool inGroup, int depth) {
    if (depth > 8) {
        b.error = "repeats are nested too deeply";
        return false;
    }
    while (!c.AtEnd()) {
        if (c.text[c.pos] == ']') {
            if (!inGroup) {
                b.error = "a ']' without its '['";
                return false;
            }
            return true;
        }
        if (c.text[c.pos] == '[') {
            ++c.pos;
            size_t groupStart = c.pos;
            // Parse once to find the end, then replay for each repeat.
            Builder probe{b.step, b.transpose, b.notes, b.beat, b.lastFirst, b.lastCount, b.error, b.steps};
            const size_t stepsBefore = b.steps;
            // The probe adds to the same notes, so this pass is already the first playing.
            if (!ParseSequence(probe, c, true, depth + 1)) return false;
            if (c.pos >= c.text.size() || c.text[c.pos] != ']') {
                b.error = "a '[' without its ']'";
                return false;
            }
            size_t groupEnd = c.pos;
            ++c.pos;
            int repeat = ReadRepeat(c, b.error);
            if (repeat < 0) return false;
            // Every pass must play something, or repeating it would cost time and count nothing.
            if (b.steps == stepsBefore) {
                b.error = "a '[ ]' group with nothing in it";
                return false;
            }
            b.beat = probe.beat;
            b.lastFirst = probe.lastFirst;
            b.lastCount = probe.lastCount;
            // Starts at 1: "[c4 d4]*3" replays twice after the probe.
            for (int r = 1; r < repeat; ++r) {
                // Cut before the ']', so the replay simply runs out of text and inGroup is false.
                Cursor inner{c.text.substr(0, groupEnd), groupStart};
                if (!ParseSequence(b, inner, false, depth + 1)) return false;
            }
            continue;
        }
        size_t start = c.pos;
        while (c.pos < c.text.size() && !std::isspace(static_cast<unsigned char>(c.text[c.pos])) &&
               c.text[c.pos] != '*' && c.text[c.pos] != '[' && c.text[c.pos] != ']' && c.text[c.pos] != '|')
            ++c.pos;
        std::string_view token = c.text.substr(start, c.pos - start);
        // Happens when a '*' stands alone, as in "c4 *2", where the space parts it from its note.
        if (token.empty()) {
            b.error = std::string("unexpected '") + c.text[c.pos] + "'";
            return false;
        }
        int repeat = ReadRepeat(c, b.error);
        if (repeat < 0) return false;
        for (int r = 0; r < repeat; ++r) {
            if (!ApplyToken(b, token)) return false;
        }
    }
    if (inGroup) {
        b.error = "a '[' without its ']'";
        return false;
    }
    return true;
}

} // namespace

// Reads a letter, an optional # or b, and an octave from 0 to 9. With no transpose "a4" gives 12 *
// 5 + 9 = 69 and so 440 Hz; transpose shifts by semitones. hz may be written even when the result
// is false.
bool NotePattern::Frequency(std::string_view name, int transpose, float& hz) {
    if (name.size() < 2) return false;
    static constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7}; // a b c d e f g
    char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    if (letter < 'a' || letter > 'g') return false;
    int semitone = kSemitone[letter - 'a'];
    size_t i = 1;
    if (name[i] == '#') {
        ++semitone;
        ++i;
    } else if (name[i] == 'b' && i + 1 < name.size()) {
        // A 'b' is a flat only with something after it: "bb3" is b flat in octave 3.
        --semitone;
        ++i;
    }
    if (i >= name.size()) return false;
    int octave = 0;
    for (; i < name.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) return false;
        octave = octave * 10 + (name[i] - '0');
        if (octave > 9) return false;
    }
    int midi = 12 * (octave + 1) + semitone + transpose;
    hz = 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
    return hz > 8.0f && hz < 20000.0f;
}

// notes is cleared first and may hold part of the pattern after a failure; beats is written only
// on success.
bool NotePattern::Parse(std::string_view text, float step, int transpose, std::vector<MusicNote>& notes,
                        float& beats, std::string& error) {
    notes.clear();
    size_t steps = 0;
    Builder b{step, transpose, notes, 0, 0, 0, error, steps};
    Cursor c{text, 0};
    if (!ParseSequence(b, c, false, 0)) return false;
    // Catches empty text, and a step of 0.
    if (b.beat <= 0) {
        error = "the pattern has no steps";
        return false;
    }
    beats = b.beat;
    return true;
}

} // namespace engine
