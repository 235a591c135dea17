// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// What a bank's sound recipes are made of. Field meanings and units are the
// bank format's (docs/assets.md, "Sound banks").

enum class Wave : uint8_t { Sine, Triangle, Square, Saw, Noise, Pink, Brown, Constant };
enum class Sweep : uint8_t { Exponential, Linear };
enum class FilterType : uint8_t { None, Lowpass, Highpass, Bandpass };

struct Envelope {
    float attack = 0.005f;
    float decay = 0.0f;
    float sustain = 1.0f;
    float release = 0.02f;
};

struct FilterSettings {
    FilterType type = FilterType::None;
    float cutoff = 1000.0f;
    // Negative: no sweep.
    float cutoffEnd = -1.0f;
    float q = 0.707f;
    // Seconds the sweep takes; negative: the whole sound (partial).
    float time = -1.0f;
};

// One oscillator or noise source with its envelope, sweep and filter.
struct Partial {
    Wave wave = Wave::Sine;
    // Hz; in an instrument, a multiple of the note's frequency.
    float freq = 440.0f;
    // Negative: no sweep.
    float freqEnd = -1.0f;
    Sweep sweep = Sweep::Exponential;
    // Seconds the pitch sweep takes; negative: the whole duration.
    float sweepTime = -1.0f;
    float gain = 1.0f;
    // Seconds from the start of the sound (of the note, in an instrument).
    float start = 0.0f;
    // Negative: to the end of the sound (of the note).
    float duration = -1.0f;
    Envelope envelope;
    FilterSettings filter;
    float vibratoRate = 0.0f;
    // Semitones.
    float vibratoDepth = 0.0f;
    float tremoloRate = 0.0f;
    float tremoloDepth = 0.0f;
    // Frequency modulation by a sine at freq * fmRatio.
    float fmRatio = 0.0f;
    float fmIndex = 0.0f;
    float fmIndexEnd = -1.0f;
    // Square wave duty cycle.
    float pulseWidth = 0.5f;
    // Soft saturation amount; 0 is clean.
    float drive = 0.0f;
    // Cents; a second oscillator this far sharp, mixed in equally (saw, square, triangle, sine).
    float detune = 0.0f;
};

// The partials rendered several times over at an interval, each pass varied.
struct Repeat {
    int count = 1;
    float interval = 0.0f;
    float jitterTime = 0.0f;
    float jitterFreq = 0.0f;
    float jitterGain = 0.0f;
};

struct Echo {
    float delay = 0.0f;
    float feedback = 0.0f;
    float mix = 0.0f;
};

struct MusicNote {
    float beat = 0;
    float beats = 1;
    // 0: the instrument's own pitch (a drum hit).
    float freq = 0;
    float velocity = 1;
};

struct MusicTrack {
    std::vector<Partial> instrument;
    std::vector<MusicNote> notes;
    // The pattern's own length; it repeats to fill the piece.
    float patternBeats = 1.0f;
    float gain = 1.0f;
    // Fraction of the written length a note is held before its release.
    float gate = 0.9f;
    // Hz for drum hits ("x").
    float hitFreq = 100.0f;
};

struct MusicScore {
    float tempo = 120.0f;
    float beats = 16.0f;
    std::vector<MusicTrack> tracks;
};

struct SoundRecipe {
    // Seconds; derived from the tempo and beats for music.
    float length = 1.0f;
    float gain = 1.0f;
    // Scales the rendered sound so its loudest sample is this; 0 leaves it as rendered.
    float peak = 0.0f;
    std::vector<Partial> partials;
    Repeat repeat;
    FilterSettings filter;
    float drive = 0.0f;
    Echo echo;
    // Rendered to loop without a seam (the end crossfades into the start).
    bool loop = false;
    float loopCrossfade = 0.25f;
    int variants = 1;
    // Per variant, random spread of the frequencies and gain (fractions).
    float variantFreq = 0.0f;
    float variantGain = 0.0f;
    bool isMusic = false;
    MusicScore music;
};

} // namespace engine
