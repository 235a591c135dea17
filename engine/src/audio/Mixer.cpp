// SPDX-License-Identifier: GPL-3.0-or-later
#include "Mixer.h"

#include "EventDescription.h"
#include "Pcm.h"
#include "SnapshotDescription.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Turns queued commands into voices and mixes them into stereo output in blocks. Render first
// empties the command queue through Apply; then each block moves snapshot fades, works out bus
// gains, adds the voices into their buses' buffers and folds child buses into parents down to the
// master. Gains are set once a block and ramped across it, starting where the last block ended. A
// voice goes from Playing to Idle when End gets its notice queued, and waits in Reporting, to be
// tried again each block, while it can't.
float LayerWeight(float value, float from, float to, float fade) {
    if (value >= from && value <= to) return 1.0f;
    const float d = value < from ? from - value : value - to;
    if (fade <= 0) return 0.0f;
    // With a range of 2 to 5 and a fade of 2, a value of 6 is 1 outside and weighs 0.5; from 7 on
    // it weighs 0.
    return std::max(0.0f, 1.0f - d / fade);
}

} // namespace

// A slot is listed in _active at most once, so this reserve lets Start append on the render thread
// without allocating. The empty Configure leaves one bus, so bus 0 exists from the beginning.
Mixer::Mixer(size_t voiceCapacity) : _voices(voiceCapacity) {
    _active.reserve(voiceCapacity);
    Configure({}, 0);
}

// State carries over by index: a bus keeps its set volume, current gain and filter memory while
// its parent, bank volume and VCAs are replaced. Existing VCA volumes stay and new ones start at
// 1. Each bus gets a left and a right run of kBlock samples.
void Mixer::Configure(const std::vector<BusDescription>& buses, size_t vcaCount) {
    const size_t count = std::max<size_t>(1, buses.size());
    std::vector<BusState> next(count);
    for (size_t i = 0; i < count; ++i) {
        if (i < _buses.size()) next[i] = _buses[i];
        if (i < buses.size()) {
            next[i].parent = buses[i].parent;
            next[i].bankVolume = buses[i].volume;
            next[i].vcas = buses[i].vcas;
        }
    }
    _buses = std::move(next);
    _vcaVolume.resize(vcaCount, 1.0f);
    _buffers.assign(count * 2 * kBlock, 0.0f);
}

void Mixer::Render(float* out, size_t frames) {
    MixerCommand c;
    while (_commands.Pop(c))
        Apply(c);
    size_t done = 0;
    while (done < frames) {
        const int n = static_cast<int>(std::min<size_t>(kBlock, frames - done));
        RenderBlock(out + 2 * done, n);
        done += static_cast<size_t>(n);
    }
}

void Mixer::Apply(const MixerCommand& c) {
    switch (c.type) {
    case MixerCommand::Type::StartEvent:
    case MixerCommand::Type::StartClip:
    case MixerCommand::Type::StartSnapshot:
        Start(c);
        return;
    case MixerCommand::Type::SetBusVolume:
        if (c.bus >= 0 && static_cast<size_t>(c.bus) < _buses.size())
            _buses[static_cast<size_t>(c.bus)].volume = c.value;
        return;
    case MixerCommand::Type::SetVcaVolume:
        if (c.index < _vcaVolume.size()) _vcaVolume[c.index] = c.value;
        return;
    default:
        break;
    }
    // From here on the command is for one playing of one slot. A playId that differs belongs to
    // another playing, and a voice past Playing has nothing left to change, so both are dropped.
    if (c.slot >= _voices.size()) return;
    Voice& v = _voices[c.slot];
    if (v.state != VoiceState::Playing || v.playId != c.playId) return;
    switch (c.type) {
    case MixerCommand::Type::Stop:
        Stop(v, c.immediate);
        if (v.state == VoiceState::Reporting) End(v, c.slot);
        break;
    case MixerCommand::Type::SetGain:
        v.gainTarget = c.value;
        break;
    case MixerCommand::Type::SetSpatial:
        v.leftTarget = c.left;
        v.rightTarget = c.right;
        break;
    case MixerCommand::Type::SetParameter:
        if (c.index < MixerCommand::kMaxParameters) {
            v.parameterTarget[c.index] = c.value;
            // Without a seek speed the value jumps at once; otherwise MixVoice walks it to the
            // target block by block.
            if (!v.event || c.index >= v.event->parameters.size() ||
                v.event->parameters[c.index].seekSpeed <= 0)
                v.parameter[c.index] = c.value;
        }
        break;
    default:
        break;
    }
}

// Takes over the slot even if something is still playing there, and sends no notice for it.
// Current values equal their targets, so the first block doesn't ramp from the defaults.
void Mixer::Start(const MixerCommand& c) {
    if (c.slot >= _voices.size()) return;
    Voice& v = _voices[c.slot];
    // Survives the reset, or a slot already in _active would be added again and mixed twice a
    // block.
    const bool listed = v.listed;
    v = Voice{};
    v.listed = listed;
    v.state = VoiceState::Playing;
    v.playId = c.playId;
    v.gain = v.gainTarget = c.gain;
    v.left = v.leftTarget = c.left;
    v.right = v.rightTarget = c.right;
    const float rate = static_cast<float>(_rate);
    float fadeIn = 0;
    if (c.type == MixerCommand::Type::StartSnapshot) {
        v.kind = VoiceKind::Snapshot;
        v.snapshot = c.snapshot;
        fadeIn = c.snapshot ? c.snapshot->fadeIn : 0;
    } else {
        v.kind = c.type == MixerCommand::Type::StartEvent ? VoiceKind::Event : VoiceKind::Clip;
        v.event = c.event;
        v.bus = (c.bus >= 0 && static_cast<size_t>(c.bus) < _buses.size()) ? c.bus : 0;
        if (v.kind == VoiceKind::Event && c.event) {
            fadeIn = c.event->fadeIn;
            v.layerCount =
                static_cast<int>(std::min<size_t>(c.event->layers.size(), MixerCommand::kMaxLayers));
            for (int p = 0; p < MixerCommand::kMaxParameters; ++p)
                v.parameter[p] = v.parameterTarget[p] = c.parameters[p];
            for (int i = 0; i < v.layerCount; ++i) {
                const LayerDescription& d = c.event->layers[static_cast<size_t>(i)];
                Layer& l = v.layers[i];
                l.pcm = c.pcm[i];
                l.gain = d.gain;
                l.loop = d.loop;
                l.delay = std::lround(d.delay * rate);
                l.parameter = d.parameter;
                l.from = d.from;
                l.to = d.to;
                l.fade = d.fade;
                const float pitch = c.pitch * (d.pitch != 0 ? std::pow(2.0f, d.pitch / 12.0f) : 1.0f);
                // Sound frames per output frame: a 24000 Hz sound at an output of 48000, raised 12
                // semitones, gives 0.5 * 2 = 1.
                l.step = l.pcm ? static_cast<double>(l.pcm->sampleRate) / _rate * pitch : 1.0;
                l.done = l.pcm == nullptr || l.pcm->frames == 0;
                // Weighted by the starting parameters, so a layer out of its range begins silent
                // instead of fading down from 1.
                l.weight =
                    l.parameter >= 0 ? LayerWeight(v.parameter[l.parameter], l.from, l.to, l.fade) : 1.0f;
            }
        } else {
            v.layerCount = 1;
            Layer& l = v.layers[0];
            l.pcm = c.pcm[0];
            l.loop = c.loop;
            l.step = l.pcm ? static_cast<double>(l.pcm->sampleRate) / _rate * c.pitch : 1.0;
            l.done = l.pcm == nullptr || l.pcm->frames == 0;
        }
    }
    if (fadeIn > 0) {
        v.fade = 0;
        v.fadeRate = 1.0f / (fadeIn * rate);
    }
    if (!v.listed) {
        v.listed = true;
        _active.push_back(c.slot);
    }
}

// Only marks the voice: an immediate stop, or one with no fade-out, sets Reporting and leaves the
// notice to the caller, while a fade is carried out by later blocks. Clips have no fade-out and so
// end at once.
void Mixer::Stop(Voice& v, bool immediate) {
    float fadeOut = 0;
    if (v.kind == VoiceKind::Snapshot && v.snapshot) fadeOut = v.snapshot->fadeOut;
    if (v.kind == VoiceKind::Event && v.event) fadeOut = v.event->fadeOut;
    if (immediate || fadeOut <= 0) {
        v.state = VoiceState::Reporting;
        return;
    }
    v.stopping = true;
    // The rate is for a full fade, so a voice stopped at 0.4 of its fade-in is silent after 0.4 of
    // fadeOut.
    v.fadeRate = -1.0f / (fadeOut * static_cast<float>(_rate));
}

void Mixer::End(Voice& v, uint32_t slot) {
    v.state = VoiceState::Reporting;
    if (_notices.Push(MixerNotice{slot, v.playId})) v.state = VoiceState::Idle;
}

void Mixer::UpdateBuses(int n) {
    (void)n;
    for (BusState& b : _buses) {
        float g = b.bankVolume * b.volume;
        for (int vca : b.vcas)
            if (vca >= 0 && static_cast<size_t>(vca) < _vcaVolume.size())
                g *= _vcaVolume[static_cast<size_t>(vca)];
        b.previousGain = b.gain;
        b.gain = g;
        b.cutoff = 0;
    }
    // Active snapshots scale their buses by how far they have faded in.
    for (uint32_t slot : _active) {
        Voice& v = _voices[slot];
        if (v.kind != VoiceKind::Snapshot || v.state != VoiceState::Playing || !v.snapshot) continue;
        const float intensity = v.fade;
        for (const auto& change : v.snapshot->changes) {
            if (change.bus < 0 || static_cast<size_t>(change.bus) >= _buses.size()) continue;
            BusState& b = _buses[static_cast<size_t>(change.bus)];
            // A volume of 0.5 at half intensity scales by 0.75; several snapshots on one bus
            // multiply.
            b.gain *= 1.0f + (change.volume - 1.0f) * intensity;
            if (change.lowpass > 0 && intensity > 0) {
                // Cutoffs blend on a log scale, from wide open at no intensity.
                const float open = 20000.0f;
                // A lowpass of 200 at intensity 0.5 gives 20000 * 0.1 = 2000.
                const float cutoff = open * std::pow(change.lowpass / open, intensity);
                // The lowest cutoff wins; 0 stands for no filter yet.
                b.cutoff = b.cutoff > 0 ? std::min(b.cutoff, cutoff) : cutoff;
            }
        }
    }
}

void Mixer::RenderBlock(float* out, int n) {
    std::fill(_buffers.begin(), _buffers.end(), 0.0f);
    // Snapshot intensities move first, so their bus changes count in this block.
    for (uint32_t slot : _active) {
        Voice& v = _voices[slot];
        if (v.kind != VoiceKind::Snapshot || v.state != VoiceState::Playing) continue;
        v.fade = std::clamp(v.fade + v.fadeRate * static_cast<float>(n), 0.0f, 1.0f);
        if (v.stopping && v.fade <= 0.0f) End(v, slot);
    }
    UpdateBuses(n);
    for (uint32_t slot : _active) {
        Voice& v = _voices[slot];
        if (v.state == VoiceState::Reporting) {
            End(v, slot);
            continue;
        }
        if (v.state == VoiceState::Playing && v.kind != VoiceKind::Snapshot) MixVoice(v, slot, n);
    }
    // Voices that have ended leave the list.
    for (size_t i = 0; i < _active.size();) {
        Voice& v = _voices[_active[i]];
        if (v.state == VoiceState::Idle) {
            v.listed = false;
            // The last entry takes the freed place and i stays put, so that entry is checked too.
            // This waits until the mixing loop is over because it reorders the list.
            _active[i] = _active.back();
            _active.pop_back();
        } else {
            ++i;
        }
    }

    // Children into parents: the loader puts every parent before its children.
    const float inv = 1.0f / static_cast<float>(n);
    for (size_t b = _buses.size(); b-- > 0;) {
        BusState& bus = _buses[b];
        float* l = BusLeft(static_cast<int>(b));
        float* r = BusRight(static_cast<int>(b));
        if (bus.cutoff > 0 && bus.cutoff < 19000.0f) {
            // One-pole low-pass coefficient: 1000 Hz at 48000 moves about 0.12 of the difference
            // per sample. lowL and lowR carry over between blocks, so the filter has no seam.
            const float a =
                1.0f - std::exp(-2.0f * std::numbers::pi_v<float> * bus.cutoff / static_cast<float>(_rate));
            for (int i = 0; i < n; ++i) {
                bus.lowL += a * (l[i] - bus.lowL);
                bus.lowR += a * (r[i] - bus.lowR);
                l[i] = bus.lowL;
                r[i] = bus.lowR;
            }
        }
        const float g0 = bus.previousGain;
        const float dg = (bus.gain - g0) * inv;
        if (b == 0 || bus.parent < 0) {
            for (int i = 0; i < n; ++i) {
                // Counting from i + 1 brings the last frame to the new gain, where the next block
                // starts.
                const float g = g0 + dg * static_cast<float>(i + 1);
                out[2 * i] = _limit ? SoftLimit(l[i] * g) : std::clamp(l[i] * g, -1.0f, 1.0f);
                out[2 * i + 1] = _limit ? SoftLimit(r[i] * g) : std::clamp(r[i] * g, -1.0f, 1.0f);
            }
            continue;
        }
        float* pl = BusLeft(bus.parent);
        float* pr = BusRight(bus.parent);
        for (int i = 0; i < n; ++i) {
            const float g = g0 + dg * static_cast<float>(i + 1);
            pl[i] += l[i] * g;
            pr[i] += r[i] * g;
        }
    }
}

// Moves the voice's parameters and fade on by one block, then adds its layers to its bus.
// Per-block values run from where the last block ended to the current targets; the voice ends here
// when its layers are done or its fade-out reaches 0.
void Mixer::MixVoice(Voice& v, uint32_t slot, int n) {
    const float fn = static_cast<float>(n);
    const float blockSeconds = fn / static_cast<float>(_rate);
    if (v.event) {
        const size_t count = std::min<size_t>(v.event->parameters.size(), MixerCommand::kMaxParameters);
        for (size_t p = 0; p < count; ++p) {
            const float speed = v.event->parameters[p].seekSpeed;
            float& cur = v.parameter[p];
            const float target = v.parameterTarget[p];
            if (speed <= 0) {
                cur = target;
            } else {
                const float stepBy = speed * blockSeconds;
                // min and max stop it at the target. A speed of 3 moves the value by 0.008 in a
                // block of 128 frames at 48000.
                cur = cur < target ? std::min(target, cur + stepBy) : std::max(target, cur - stepBy);
            }
        }
    }
    const float fadeStart = v.fade;
    v.fade = std::clamp(v.fade + v.fadeRate * fn, 0.0f, 1.0f);
    if (!v.stopping && v.fade >= 1.0f) v.fadeRate = 0;
    const float fadeEnd = v.fade;

    const float startL = v.gain * fadeStart * v.left;
    const float startR = v.gain * fadeStart * v.right;
    const float endL = v.gainTarget * fadeEnd * v.leftTarget;
    const float endR = v.gainTarget * fadeEnd * v.rightTarget;
    v.gain = v.gainTarget;
    v.left = v.leftTarget;
    v.right = v.rightTarget;

    float* outL = BusLeft(v.bus);
    float* outR = BusRight(v.bus);
    for (int li = 0; li < v.layerCount; ++li) {
        Layer& l = v.layers[li];
        if (l.done) continue;
        const float w0 = l.weight;
        const float w1 =
            l.parameter >= 0 ? LayerWeight(v.parameter[l.parameter], l.from, l.to, l.fade) : 1.0f;
        // Stored before the delay and silence checks, so a layer that starts late or is skipped
        // doesn't ramp from an old weight.
        l.weight = w1;
        int first = 0;
        if (l.delay > 0) {
            // A delay of 200 frames uses up a block of 128, then starts the layer at frame 72 of
            // the next.
            if (l.delay >= n) {
                l.delay -= n;
                continue;
            }
            first = static_cast<int>(l.delay);
            l.delay = 0;
        }
        const Pcm& pcm = *l.pcm;
        const double len = static_cast<double>(pcm.frames);
        // Read once a block: a sound still being synthesised has no samples yet and runs on silently.
        const int16_t* s = pcm.heard();
        // The samples are steps of the sound's level: the step joins the gains, once a block.
        const float level = s ? l.gain * pcm.step : 0.0f;
        const float gl0 = startL * w0 * level, gr0 = startR * w0 * level;
        const float dgl = (endL * w1 * level - gl0) / fn;
        const float dgr = (endR * w1 * level - gr0) / fn;
        if (!s || (gl0 == 0 && dgl == 0 && gr0 == 0 && dgr == 0)) {
            // Nothing to hear: only the play position moves on.
            l.pos += l.step * (n - first);
            // A skipped block may pass the end of a short loop more than once, hence fmod. Moving
            // on while silent keeps layers in step with each other.
            if (l.pos >= len) {
                if (l.loop)
                    l.pos = std::fmod(l.pos, len);
                else
                    l.done = true;
            }
            continue;
        }
        const size_t last = pcm.frames - 1;
        for (int i = first; i < n; ++i) {
            if (l.pos >= len) {
                if (!l.loop) {
                    l.done = true;
                    break;
                }
                l.pos -= len;
            }
            const size_t idx = static_cast<size_t>(l.pos);
            const float frac = static_cast<float>(l.pos - static_cast<double>(idx));
            const float a = static_cast<float>(s[idx]);
            // The sample past the last is the first one when looping, so the seam is interpolated,
            // and 0 otherwise, so the sound runs out to silence.
            const float b = static_cast<float>(idx < last ? s[idx + 1] : (l.loop ? s[0] : int16_t{0}));
            const float x = a + (b - a) * frac;
            const float fi = static_cast<float>(i + 1);
            outL[i] += x * (gl0 + dgl * fi);
            outR[i] += x * (gr0 + dgr * fi);
            l.pos += l.step;
        }
    }
    // A looping layer with frames to play is never done, so its voice lasts until it is stopped; a
    // voice without layers ends in its first block.
    bool finished = true;
    for (int li = 0; li < v.layerCount; ++li)
        finished = finished && v.layers[li].done;
    if (finished || (v.stopping && v.fade <= 0.0f)) End(v, slot);
}

} // namespace engine
