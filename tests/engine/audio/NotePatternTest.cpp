// SPDX-License-Identifier: GPL-3.0-or-later
// The note patterns music recipes are written in.
#include "audio/NotePattern.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::MusicNote;
using engine::NotePattern;

namespace {

// Checks how pattern text becomes frequencies and timed notes. Frequency is tried on single note
// names, while Parse is run over whole patterns, first for the notes and total beats it gives and
// then for the error text it leaves when it refuses one. Hz supplies the expected pitch
// independently in equal temperament: 69 gives 440 Hz, and 57, twelve semitones lower, gives 220
// Hz.
float Hz(int midi) {
    return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

TEST(NotePatternNames, NoteNamesGiveTheirFrequencies) {
    struct Case {
        const char* name;
        int midi;
    };
    const Case cases[] = {{"a4", 69},  {"A4", 69},  {"c4", 60}, {"c#4", 61},
                          {"db4", 61}, {"bb2", 46}, {"e1", 28}, {"g7", 103}};
    for (const Case& c : cases) {
        float hz = 0;
        ASSERT_TRUE(NotePattern::Frequency(c.name, 0, hz)) << c.name;
        // The tolerance is a share of the pitch, so low and high notes are held to the same
        // musical accuracy. Neighbouring semitones differ by about 6%, far more than the 0.01%
        // allowed.
        EXPECT_NEAR(hz, Hz(c.midi), Hz(c.midi) * 1e-4f) << c.name;
    }
    // The second argument shifts in semitones: -12 takes a4 down an octave, from 440 Hz to 220 Hz.
    float hz = 0;
    ASSERT_TRUE(NotePattern::Frequency("a4", -12, hz));
    EXPECT_NEAR(hz, 220.0f, 0.01f);
    for (const char* bad : {"h4", "a", "4", "a#", "ax4", "c99", ""})
        EXPECT_FALSE(NotePattern::Frequency(bad, 0, hz)) << bad;
}

// Start and length are both in beats, not steps. At half a beat a step, "a4 - - c4!" holds a4 for
// three steps, so it lasts 1.5 beats and c4 starts at 1.5.
struct Expect {
    float beat, beats;
    int midi; // -1: a drum hit
    float velocity;
};

struct PatternCase {
    const char* text;
    float beats;
    std::vector<Expect> notes;
};

TEST(NotePatternParse, TokensBecomeNotesInTime) {
    const PatternCase cases[] = {
        {"a4 . c4 .", 2.0f, {{0, 0.5f, 69, 0.8f}, {1, 0.5f, 60, 0.8f}}},
        {"a4 - - c4!", 2.0f, {{0, 1.5f, 69, 0.8f}, {1.5f, 0.5f, 60, 1.0f}}},
        {"a3+c4+e4 -", 1.0f, {{0, 1, 57, 0.8f}, {0, 1, 60, 0.8f}, {0, 1, 64, 0.8f}}},
        {"x . X o | x",
         2.5f,
         {{0, 0.5f, -1, 0.75f}, {1, 0.5f, -1, 1.0f}, {1.5f, 0.5f, -1, 0.4f}, {2, 0.5f, -1, 0.75f}}},
        {"c4*3 .", 2.0f, {{0, 0.5f, 60, 0.8f}, {0.5f, 0.5f, 60, 0.8f}, {1, 0.5f, 60, 0.8f}}},
        {"[a4 .]*2 c4", 2.5f, {{0, 0.5f, 69, 0.8f}, {1, 0.5f, 69, 0.8f}, {2, 0.5f, 60, 0.8f}}},
        {"[[a4]*2 .]*2",
         3.0f,
         {{0, 0.5f, 69, 0.8f}, {0.5f, 0.5f, 69, 0.8f}, {1.5f, 0.5f, 69, 0.8f}, {2, 0.5f, 69, 0.8f}}},
    };
    for (const PatternCase& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<MusicNote> notes;
        float beats = 0;
        std::string error;
        ASSERT_TRUE(NotePattern::Parse(c.text, 0.5f, 0, notes, beats, error)) << error;
        EXPECT_FLOAT_EQ(beats, c.beats);
        // A mismatch must end the test here, because the loop below indexes both lists by the same
        // i.
        ASSERT_EQ(notes.size(), c.notes.size());
        for (size_t i = 0; i < notes.size(); ++i) {
            EXPECT_FLOAT_EQ(notes[i].beat, c.notes[i].beat) << i;
            EXPECT_FLOAT_EQ(notes[i].beats, c.notes[i].beats) << i;
            EXPECT_FLOAT_EQ(notes[i].velocity, c.notes[i].velocity) << i;
            if (c.notes[i].midi < 0)
                EXPECT_EQ(notes[i].freq, 0.0f) << i;
            else
                EXPECT_NEAR(notes[i].freq, Hz(c.notes[i].midi), 0.01f) << i;
        }
    }
}

TEST(NotePatternParse, FaultsAreExplained) {
    struct Case {
        const char* text;
        const char* fragment;
    };
    const Case cases[] = {
        {"a4 h4", "\"h4\" is not a note"},
        {"- a4", "no note comes before"},
        {"[a4 c4", "without its ']'"},
        {"a4 ]", "without its '['"},
        {"c4*0", "count from 1"},
        {"", "no steps"},
        {"a4+", "not a note"},
        // Nested repeats multiply: a pattern that would never finish expanding is refused, not expanded.
        {"[[[[a4*1000]*1000]*1000]*1000]*1000", "more than 65536 steps"},
        {"[[[[.*1000]*1000]*1000]*1000]*1000", "more than 65536 steps"},
        {"[[[[[]*1000]*1000]*1000]*1000]*1000", "nothing in it"},
    };
    for (const Case& c : cases) {
        std::vector<MusicNote> notes;
        float beats = 0;
        std::string error;
        EXPECT_FALSE(NotePattern::Parse(c.text, 1, 0, notes, beats, error)) << c.text;
        // Matching a fragment leaves the rest of the message free to be reworded.
        EXPECT_NE(error.find(c.fragment), std::string::npos) << c.text << ": " << error;
    }
}

} // namespace
