// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "SoundRecipe.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Reads the note patterns of music recipes. Tokens, separated by spaces, each
// one `step` beats long:
//   a3  c#4  eb2      a note (letter, optional # or b, octave); "!" after it accents it
//   a3+c4+e4          a chord
//   x  X  o           a drum hit at the track's own pitch: normal, accented, ghost
//   .                 a rest
//   -                 holds the previous note or chord one step longer
//   |                 a bar line, ignored
//   tok*4, [a b]*2    repeats
class NotePattern {
public:
    // Returns false with `error` set when the text is not a pattern.
    static bool Parse(std::string_view text, float step, int transpose, std::vector<MusicNote>& notes,
                      float& beats, std::string& error);
    // "a4" is 440 Hz. Returns false for a name that is not a note.
    static bool Frequency(std::string_view name, int transpose, float& hz);
};

} // namespace engine
