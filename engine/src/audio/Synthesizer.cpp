// SPDX-License-Identifier: GPL-3.0-or-later
#include "Synthesizer.h"

#include "Biquad.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace engine {
namespace {

// Renders a sound recipe into one float per frame. Render sets the length and then stores what
// RenderLevels returns. RenderLevels adds up the partials through RenderPartial, straight from the
// recipe or note by note in RenderMusic, and then applies the filter, drive, echo, loop join and
// gain in that order. A single Random, seeded from the sound's seed and the variant, is handed
// through all of it, so adding, dropping or moving a draw changes the numbers that later steps
// get.
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
// Frequencies, cutoffs and modulation are recomputed this often (samples).
constexpr int kControl = 16;

// One cycle of a sine, read with linear interpolation between neighbouring entries. The table has
// one entry more than kSize so that the last step also has a right-hand neighbour.
class SineTable {
public:
    static constexpr int kSize = 4096;
    SineTable() {
        for (int i = 0; i <= kSize; ++i)
            _v[static_cast<size_t>(i)] = std::sin(kTwoPi * static_cast<float>(i) / kSize);
    }
    // phase in cycles, any value.
    float operator()(float phase) const { return Unit(phase - std::floor(phase)); }
    // phase in [0, 1).
    float Unit(float phase) const {
        const float x = phase * kSize;
        // A tiny negative phase less its floor can round to exactly 1. Then x is 4096, i is held
        // at 4095 and f is 1, which reads the last entry and stays in bounds.
        const int i = std::min(static_cast<int>(x), kSize - 1);
        const float f = x - static_cast<float>(i);
        const float a = _v[static_cast<size_t>(i)];
        return a + (_v[static_cast<size_t>(i) + 1] - a) * f;
    }

private:
    std::array<float, kSize + 1> _v{};
};

const SineTable& Sine() {
    // Built on the first call; the language makes that safe when several threads render at once.
    static const SineTable table;
    return table;
}

// Band-limits the steps of saw and square waves. t in [0, 1).
inline float PolyBlep(float t, float dt, float invDt) {
    // Within one step after the wrap the correction goes from -1 up to 0; within one step before
    // it, from 0 up to 1. A saw takes it away: just before the wrap 1 - 1 = 0, just after it -1 +
    // 1 = 0, so the jump becomes a short curve through zero.
    if (t < dt) {
        t *= invDt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) * invDt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

inline float Wrap(float p) {
    return p - std::floor(p);
}

// One sample of a wave at phase p in [0, 1).
inline float Oscillate(Wave wave, float p, float dt, float invDt, float pulseWidth, const SineTable& sine) {
    switch (wave) {
    case Wave::Sine:
        return sine.Unit(p);
    case Wave::Triangle:
        // Starts at its top: 1 at phase 0, -1 at 0.5.
        return 4.0f * std::fabs(p - 0.5f) - 1.0f;
    case Wave::Saw:
        return 2.0f * p - 1.0f - PolyBlep(p, dt, invDt);
    case Wave::Square: {
        float v = p < pulseWidth ? 1.0f : -1.0f;
        // The rising step sits at phase 0 and the falling one at pulseWidth, so the second
        // correction is taken at the phase counted from there, with the opposite sign.
        v += PolyBlep(p, dt, invDt);
        float q = p - pulseWidth;
        if (q < 0) q += 1.0f;
        v -= PolyBlep(q, dt, invDt);
        return v;
    }
    default:
        return 0.0f;
    }
}

float SoftClip(float x) {
    // The curve reaches exactly 1 at 3 (3 * 36 / 108) and would go on rising beyond it, so the
    // input is held there.
    x = std::clamp(x, -3.0f, 3.0f);
    return x * (27.0f + x * x) / (27.0f + 9.0f * x * x);
}

float Interpolate(float from, float to, float t, Sweep sweep) {
    if (to < 0) return from;
    t = std::clamp(t, 0.0f, 1.0f);
    // A ratio needs both ends above zero; a sweep from or to 0 goes in a straight line instead.
    if (sweep == Sweep::Linear || from <= 0 || to <= 0) return from + (to - from) * t;
    // Equal times give equal ratios: 400 to 100 passes 200 halfway, where a linear sweep would be
    // at 250.
    return from * std::pow(to / from, t);
}

// Noise from a small generator of its own, seeded from the sound's generator:
// one multiply-free step per sample.
struct NoiseState {
    // The lowest bit is forced on because a state of 0 would stay 0 under the shifts and give
    // silence.
    explicit NoiseState(Random& rng) : state(static_cast<uint32_t>(rng.Next() >> 32) | 1u) {}
    uint32_t state;
    float b0 = 0, b1 = 0, b2 = 0, brown = 0;
    float White() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(static_cast<int32_t>(state)) * (1.0f / 2147483648.0f);
    }
    float Next(Wave wave) {
        float w = White();
        if (wave == Wave::Noise) return w;
        if (wave == Wave::Pink) {
            // Three smoothers of different speeds, added to some of the raw noise, give a spectrum
            // that falls gently with frequency.
            b0 = 0.99765f * b0 + w * 0.0990460f;
            b1 = 0.96300f * b1 + w * 0.2965164f;
            b2 = 0.57000f * b2 + w * 1.0526913f;
            return (b0 + b1 + b2 + w * 0.1848f) * 0.25f;
        }
        // The division leaks the running sum towards zero, so it stays within -1 to 1 however long
        // the sound is.
        brown = (brown + 0.02f * w) * (1.0f / 1.02f);
        return brown * 3.5f;
    }
};

bool IsNoise(Wave w) {
    return w == Wave::Noise || w == Wave::Pink || w == Wave::Brown;
}

// Adds one partial, `duration` seconds long from `startSeconds`, into buf.
void RenderPartial(std::vector<float>& buf, const Partial& p, float startSeconds, float duration,
                   float freqScale, float gainScale, Random& rng, float rate) {
    // Leaving here or at the range check below draws nothing from rng, so a partial with gain 0
    // also changes the noise of those after it.
    if (duration <= 0 || p.gain == 0) return;
    const long first = std::lround(startSeconds * rate);
    const long count = std::lround(duration * rate);
    if (first >= static_cast<long>(buf.size()) || count <= 0) return;
    // Only the writing is cut at the end of the buffer. The envelope still follows count, so a
    // partial that runs over is not released early.
    const long end = std::min(static_cast<long>(buf.size()), first + count);
    const float invRate = 1.0f / rate;
    const SineTable& sine = Sine();

    const Envelope& env = p.envelope;
    const float attack = std::max(env.attack, 0.0f) * rate;
    const float invAttack = attack > 0 ? 1.0f / attack : 0.0f;
    const float decay = std::max(env.decay, 0.0f) * rate;
    // A release longer than the partial is cut to its length, so the fade then covers the whole of
    // it.
    const float release = std::min(std::max(env.release, 0.0f) * rate, static_cast<float>(count));
    const float invRelease = release > 0 ? 1.0f / release : 0.0f;
    const float sustain = std::clamp(env.sustain, 0.0f, 1.0f);
    // Decays fall exponentially to 1/1000 of their height over the decay time.
    const float decayStep = decay > 0 ? std::pow(0.001f, 1.0f / decay) : 0.0f;
    float decayLevel = 1.0f;
    const float gain = p.gain * gainScale;

    const float sweepTime = p.sweepTime > 0 ? p.sweepTime : duration;
    const float filterTime = p.filter.time > 0 ? p.filter.time : duration;
    const float detuneRatio = p.detune != 0 ? std::exp2(p.detune / 1200.0f) : 1.0f;
    const bool noisy = IsNoise(p.wave);
    const bool filtered = p.filter.type != FilterType::None;
    const bool fm = p.fmRatio > 0 && (p.fmIndex > 0 || p.fmIndexEnd > 0);
    const bool tremolo = p.tremoloDepth > 0 && p.tremoloRate > 0;
    const bool detuned = p.detune != 0 && !noisy;
    // What does not move is worked out once; what does, every kControl samples.
    const bool pitchMoves = !noisy && (p.freqEnd >= 0 || (p.vibratoDepth != 0 && p.vibratoRate > 0));
    const bool cutoffMoves = filtered && p.filter.cutoffEnd >= 0;

    Biquad filter;
    if (filtered) filter.Set(p.filter.type, p.filter.cutoff, p.filter.q, rate);
    // Made for tonal partials too, so every partial that gets this far takes one number from rng,
    // whatever its wave.
    NoiseState noise(rng);
    // The second oscillator starts elsewhere in its cycle, so the pair does not begin in step.
    // Tremolo starts at the top of its sine, where the gain is 1.
    float phase = 0, phase2 = 0.37f, modPhase = 0, tremPhase = 0.25f;
    float freq = p.freq * freqScale;
    // At most half a cycle per sample, the highest pitch the rate can carry; the lower bound keeps
    // 1 / dt finite.
    float dt = std::clamp(freq * invRate, 1e-7f, 0.5f);
    float invDt = 1.0f / dt;
    float fmIndex = p.fmIndex;
    const float tremStep = p.tremoloRate * invRate;

    for (long i = 0; i < count && first + i < end; ++i) {
        // Also true at sample 0, so moving values are set before the first sample is made.
        if (i % kControl == 0) {
            const float t = static_cast<float>(i) * invRate;
            if (pitchMoves) {
                // With vibrato alone freqEnd is negative, and Interpolate hands back the plain
                // frequency.
                freq = Interpolate(p.freq, p.freqEnd, t / sweepTime, p.sweep) * freqScale;
                if (p.vibratoDepth != 0 && p.vibratoRate > 0)
                    freq *= std::exp2(p.vibratoDepth / 12.0f * sine(p.vibratoRate * t));
                dt = std::clamp(freq * invRate, 1e-7f, 0.5f);
                invDt = 1.0f / dt;
            }
            if (fm && p.fmIndexEnd >= 0)
                fmIndex = Interpolate(p.fmIndex, p.fmIndexEnd, t / duration, Sweep::Linear);
            if (cutoffMoves) {
                const float cutoff =
                    Interpolate(p.filter.cutoff, p.filter.cutoffEnd, t / filterTime, Sweep::Exponential);
                filter.Set(p.filter.type, cutoff, p.filter.q, rate);
            }
        }
        float level;
        const float fi = static_cast<float>(i);
        if (fi < attack) {
            level = fi * invAttack;
        } else if (decay > 0 && decayLevel > 0.001f) {
            // Falls from 1 towards the sustain level: with sustain 0.5 it is at 0.75 when
            // decayLevel has halved.
            level = sustain + (1.0f - sustain) * decayLevel;
            decayLevel *= decayStep;
        } else {
            // Sustain counts only with a decay; without one the partial holds at 1 after its
            // attack.
            level = decay > 0 ? sustain : 1.0f;
        }
        const float remaining = static_cast<float>(count - i);
        if (remaining < release) {
            // Multiplies whatever level the envelope has reached, even in mid-attack. Squared, it
            // is down to a quarter halfway through the release.
            const float r = remaining * invRelease;
            level *= r * r;
        }

        float v;
        if (noisy) {
            v = noise.Next(p.wave);
        } else if (p.wave == Wave::Constant) {
            v = 1.0f;
        } else {
            float offset = 0;
            if (fm) {
                // The index is in radians and phases are in cycles, hence the division: an index
                // of 1 shifts the phase by up to 0.159 cycles.
                offset = fmIndex / kTwoPi * sine.Unit(modPhase);
                modPhase += dt * p.fmRatio;
                modPhase -= std::floor(modPhase);
            }
            // The offset can push the phase outside [0, 1), which Oscillate does not accept, so it
            // is wrapped first.
            v = Oscillate(p.wave, fm ? Wrap(phase + offset) : phase, dt, invDt, p.pulseWidth, sine);
            phase += dt;
            // dt is at most 0.5, so one subtraction always brings the phase back into range.
            if (phase >= 1.0f) phase -= 1.0f;
            if (detuned) {
                const float dt2 = std::min(dt * detuneRatio, 0.5f);
                v = 0.5f * (v + Oscillate(p.wave, fm ? Wrap(phase2 + offset) : phase2, dt2, 1.0f / dt2,
                                          p.pulseWidth, sine));
                phase2 += dt2;
                if (phase2 >= 1.0f) phase2 -= 1.0f;
            }
        }
        if (tremolo) {
            // The gain swings between 1 and 1 - tremoloDepth.
            v *= 1.0f - p.tremoloDepth * (0.5f - 0.5f * sine.Unit(tremPhase));
            tremPhase += tremStep;
            tremPhase -= std::floor(tremPhase);
        }
        if (filtered) v = filter.Process(v);
        // Divided by the curve's value at full input, so a 1 stays a 1 while quieter samples rise:
        // with drive 1, 0.5 becomes about 0.79. The envelope comes after, so a fade does not alter
        // the saturation.
        if (p.drive > 0) v = SoftClip(v * (1.0f + p.drive)) / SoftClip(1.0f + p.drive);
        buf[static_cast<size_t>(first + i)] += v * level * gain;
    }
}

// The furthest any partial can ring past a note's held time, counting its late start; RenderLevels
// sizes a looping piece's tail by it.
float MaxRelease(const std::vector<Partial>& partials) {
    float r = 0;
    for (const Partial& p : partials)
        r = std::max(r, std::max(0.0f, p.envelope.release) + std::max(0.0f, p.start));
    return r;
}

void RenderMusic(const SoundRecipe& recipe, std::vector<float>& buf, Random& rng, float rate) {
    const MusicScore& m = recipe.music;
    const float secondsPerBeat = 60.0f / m.tempo;
    for (const MusicTrack& track : m.tracks) {
        if (track.notes.empty()) continue;
        // The floor makes base move forward on each pass, so a pattern length of 0 cannot loop for
        // ever.
        const float patternBeats = std::max(track.patternBeats, 1e-3f);
        // A pattern shorter than the piece repeats.
        for (float base = 0; base < m.beats - 1e-4f; base += patternBeats) {
            for (const MusicNote& n : track.notes) {
                const float beat = base + n.beat;
                // Notes of the last pass that would begin at or after the end are dropped; the
                // small margin absorbs rounding in base.
                if (beat >= m.beats - 1e-4f) continue;
                const float start = beat * secondsPerBeat;
                // Two beats at tempo 120 with gate 0.9 are held for 2 * 0.5 * 0.9 = 0.9 s.
                const float held = n.beats * secondsPerBeat * track.gate;
                const float baseFreq = n.freq > 0 ? n.freq : track.hitFreq;
                for (const Partial& p : track.instrument) {
                    // RenderPartial fades within the duration it is given, so the release is added
                    // on: held 0.9 s with a release of 0.2 s renders 1.1 s, and the fade starts at
                    // 0.9.
                    float duration =
                        (p.duration > 0 ? p.duration : held) + std::max(0.0f, p.envelope.release);
                    RenderPartial(buf, p, start + p.start, duration, baseFreq, track.gain * n.velocity, rng,
                                  rate);
                }
            }
        }
    }
}

} // namespace

float Synthesizer::LengthSeconds(const SoundRecipe& recipe) {
    // 16 beats at tempo 120 last 8 s. The tempo must not be 0.
    if (recipe.isMusic) return recipe.music.beats * 60.0f / recipe.music.tempo;
    return recipe.length;
}

// Never less than one frame, which RenderLevels relies on when it takes a remainder by this count.
size_t Synthesizer::FrameCount(const SoundRecipe& recipe, int sampleRate) {
    return static_cast<size_t>(
        std::max(1L, std::lround(LengthSeconds(recipe) * static_cast<float>(sampleRate))));
}

void Synthesizer::Render(const SoundRecipe& recipe, uint64_t seed, int variant, bool withSamples, Pcm& out) {
    out.sampleRate = kSampleRate;
    out.frames = FrameCount(recipe);
    out.samples.clear();
    out.step = 0;
    // Published first with its length and no samples, then again once they are stored. The length
    // comes from the same FrameCount that RenderLevels cuts its buffer to, so the two agree.
    out.Publish();
    if (!withSamples) return;
    out.Store(RenderLevels(recipe, seed, variant));
    out.Publish();
}

std::vector<float> Synthesizer::RenderLevels(const SoundRecipe& recipe, uint64_t seed, int variant) {
    const float rate = static_cast<float>(kSampleRate);
    const size_t frames = FrameCount(recipe);
    // Seed and variant are both mixed in, so the same pair repeats the same sound while another
    // variant draws other numbers.
    Random rng(seed * 0x9E3779B97F4A7C15ull + static_cast<uint64_t>(variant) * 0xD1B54A32D192ED03ull + 1);
    const float length = LengthSeconds(recipe);
    size_t extra = 0;
    if (recipe.isMusic && recipe.loop) {
        float tail = 0;
        for (const MusicTrack& t : recipe.music.tracks)
            tail = std::max(tail, MaxRelease(t.instrument));
        // Room past the end for the longest release and half a second more, folded back into the
        // start below.
        extra = static_cast<size_t>((tail + 0.5f) * rate);
    } else if (recipe.loop && !recipe.isMusic) {
        extra = static_cast<size_t>(std::max(0.0f, recipe.loopCrossfade) * rate);
    }
    std::vector<float> buf(frames + extra, 0.0f);

    // A spread of 0.05 gives a factor from 0.95 to 1.05; a spread of 0 draws nothing.
    const float vf =
        1.0f + (recipe.variantFreq > 0 ? rng.Range(-recipe.variantFreq, recipe.variantFreq) : 0.0f);
    const float vg =
        1.0f + (recipe.variantGain > 0 ? rng.Range(-recipe.variantGain, recipe.variantGain) : 0.0f);

    if (recipe.isMusic) {
        RenderMusic(recipe, buf, rng, rate);
    } else {
        // Includes the extra part, so a partial without a duration sounds on through the
        // crossfade.
        const float span = static_cast<float>(buf.size()) / rate;
        const Repeat& rep = recipe.repeat;
        for (int r = 0; r < std::max(1, rep.count); ++r) {
            float t0 = static_cast<float>(r) * rep.interval;
            // Keeps a pass that is jittered early from starting before the buffer.
            if (rep.jitterTime > 0) t0 = std::max(0.0f, t0 + rng.Range(-rep.jitterTime, rep.jitterTime));
            // Drawn once per pass and shared by its partials, so they keep their tuning and
            // balance to each other.
            const float fr = 1.0f + (rep.jitterFreq > 0 ? rng.Range(-rep.jitterFreq, rep.jitterFreq) : 0.0f);
            const float gr = 1.0f + (rep.jitterGain > 0 ? rng.Range(-rep.jitterGain, rep.jitterGain) : 0.0f);
            for (const Partial& p : recipe.partials) {
                const float duration = p.duration > 0 ? p.duration : span - p.start;
                RenderPartial(buf, p, t0 + p.start, duration, vf * fr, vg * gr, rng, rate);
            }
        }
    }

    if (recipe.filter.type != FilterType::None) {
        Biquad filter;
        const float filterTime = recipe.filter.time > 0 ? recipe.filter.time : length;
        filter.Set(recipe.filter.type, recipe.filter.cutoff, recipe.filter.q, rate);
        const bool sweeps = recipe.filter.cutoffEnd >= 0;
        for (size_t i = 0; i < buf.size(); ++i) {
            if (sweeps && i % kControl == 0) {
                const float t = static_cast<float>(i) / rate;
                filter.Set(recipe.filter.type,
                           Interpolate(recipe.filter.cutoff, recipe.filter.cutoffEnd, t / filterTime,
                                       Sweep::Exponential),
                           recipe.filter.q, rate);
            }
            buf[i] = filter.Process(buf[i]);
        }
    }
    if (recipe.drive > 0) {
        const float norm = SoftClip(1.0f + recipe.drive);
        for (float& s : buf)
            s = SoftClip(s * (1.0f + recipe.drive)) / norm;
    }
    if (recipe.echo.delay > 0 && recipe.echo.mix > 0) {
        const size_t d = std::max<size_t>(1, static_cast<size_t>(recipe.echo.delay * rate));
        // The echo's line only ever reaches one delay back: a ring of that length, not a second sound.
        std::vector<float> line(std::min(d, buf.size()), 0.0f);
        for (size_t i = 0; i < buf.size(); ++i) {
            // If the delay is longer than the sound, i % d is i itself, so the shorter ring is
            // still long enough.
            float& slot = line[i % d];
            const float delayed = i >= d ? slot : 0.0f;
            // The old value was read just above, so the slot can now take this sample plus the
            // fed-back echo. With feedback 0.5 the repeats come at mix, then half, then a quarter
            // of it.
            slot = buf[i] + delayed * recipe.echo.feedback;
            buf[i] += delayed * recipe.echo.mix;
        }
    }

    // The remainder lets a tail longer than the piece wrap more than once: with 100 frames, tail
    // sample 250 lands on 50.
    if (recipe.isMusic && recipe.loop) {
        // Notes still ringing at the end carry on over the start of the next pass.
        for (size_t i = 0; i < extra; ++i)
            buf[i % frames] += buf[frames + i];
    } else if (recipe.loop && !recipe.isMusic && extra > 0) {
        // The sound rendered past its end fades into its start, so the loop has no seam.
        const size_t x = std::min(extra, frames);
        for (size_t i = 0; i < x; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(x);
            // At i = 0 this is wholly buf[frames], the sample that follows the loop's last one.
            // The squares of the two weights add up to 1, which keeps the loudness even through
            // the fade.
            buf[i] = buf[i] * std::sqrt(t) + buf[frames + i] * std::sqrt(1.0f - t);
        }
    }
    // Only after the join, which reads the samples past the end.
    buf.resize(frames);

    float scale = recipe.gain;
    // Measured after the loop join, so it sees the final samples. The gain still applies on top:
    // loudest 2, peak 0.8 and gain 0.5 give a scale of 0.2 and a loudest sample of 0.4.
    if (recipe.peak > 0) {
        float maxAbs = 0;
        for (float s : buf)
            maxAbs = std::max(maxAbs, std::fabs(s));
        // A sound that is as good as silent keeps its plain gain, which avoids dividing by nearly
        // zero.
        if (maxAbs > 1e-9f) scale = recipe.peak / maxAbs * recipe.gain;
    }
    if (scale != 1.0f)
        for (float& s : buf)
            s *= scale;
    return buf;
}

} // namespace engine
