// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "BusDescription.h"
#include "MixerCommand.h"
#include "SpscQueue.h"
#include <cmath>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// The render function and the state it keeps between calls: voices, bus
// gains, VCA volumes, snapshot intensities and fades. Render is called from
// the output's thread (the sound device's callback) and never allocates,
// locks or logs; the main thread feeds it through the command queue and
// hears back through the notice queue.
class Mixer {
public:
    // The master output's last stage when limiting: quiet and normal levels pass untouched;
    // above 0.85 the level bends smoothly towards 0.98 and never passes it, so sounds that pile
    // up (a death over the music and the laser) are squeezed instead of clipped.
    void SetLimit(bool on) { _limit = on; }
    static float SoftLimit(float x) {
        constexpr float knee = 0.85f, ceiling = 0.98f, room = ceiling - knee;
        const float a = std::fabs(x);
        if (a <= knee) return x;
        const float bent = knee + room * std::tanh((a - knee) / room);
        return x < 0 ? -bent : bent;
    }

    static constexpr int kBlock = 128;
    // Four commands for every instance that can live, which a frame never comes near (a scene
    // unloading stops each once); what finds it full waits on the main thread, in order, and goes
    // first next time. Each command is some 150 bytes, all of them resident from the start.
    static constexpr size_t kCommandCapacity = 2048;
    static constexpr size_t kNoticeCapacity = 4096;

    explicit Mixer(size_t voiceCapacity);

    // Before output starts, or with the output locked.
    void SetSampleRate(int rate) { _rate = rate > 0 ? rate : 48000; }
    int sampleRate() const { return _rate; }
    // The bus tree (parents before children) and the number of VCAs. Allocates;
    // before output starts, or with the output locked.
    void Configure(const std::vector<BusDescription>& buses, size_t vcaCount);

    // Takes the queued commands, then mixes `frames` interleaved stereo frames into `out`.
    void Render(float* out, size_t frames);

    SpscQueue<MixerCommand, kCommandCapacity>& commands() { return _commands; }
    SpscQueue<MixerNotice, kNoticeCapacity>& notices() { return _notices; }

    // Voices mixing now (render thread, or with the output locked).
    size_t activeVoices() const { return _active.size(); }

private:
    enum class VoiceState : uint8_t { Idle, Playing, Reporting };
    enum class VoiceKind : uint8_t { Event, Clip, Snapshot };

    struct Layer {
        const Pcm* pcm = nullptr;
        double pos = 0;
        double step = 1;
        long delay = 0;
        float gain = 1;
        float weight = 1;
        int parameter = -1;
        float from = 0, to = 0, fade = 0;
        bool loop = false;
        bool done = false;
    };

    struct Voice {
        VoiceState state = VoiceState::Idle;
        VoiceKind kind = VoiceKind::Event;
        bool listed = false;
        bool stopping = false;
        uint32_t playId = 0;
        int bus = 0;
        const EventDescription* event = nullptr;
        const SnapshotDescription* snapshot = nullptr;
        Layer layers[MixerCommand::kMaxLayers];
        int layerCount = 0;
        float gain = 1, gainTarget = 1;
        float left = 1, right = 1, leftTarget = 1, rightTarget = 1;
        float fade = 1;
        // Per frame; positive while fading in, negative while fading out.
        float fadeRate = 0;
        float parameter[MixerCommand::kMaxParameters] = {};
        float parameterTarget[MixerCommand::kMaxParameters] = {};
    };

    bool _limit = false;

    struct BusState {
        int parent = -1;
        float bankVolume = 1;
        float volume = 1;
        float gain = 1;
        float previousGain = 1;
        float cutoff = 0;
        float lowL = 0, lowR = 0;
        std::vector<int> vcas;
    };

    void Apply(const MixerCommand& c);
    void Start(const MixerCommand& c);
    void Stop(Voice& v, bool immediate);
    void End(Voice& v, uint32_t slot);
    void RenderBlock(float* out, int n);
    void UpdateBuses(int n);
    void MixVoice(Voice& v, uint32_t slot, int n);
    float* BusLeft(int bus) { return _buffers.data() + static_cast<size_t>(bus) * 2 * kBlock; }
    float* BusRight(int bus) { return BusLeft(bus) + kBlock; }

    int _rate = 48000;
    std::vector<Voice> _voices;
    std::vector<uint32_t> _active;
    std::vector<BusState> _buses;
    std::vector<float> _vcaVolume;
    std::vector<float> _buffers;
    SpscQueue<MixerCommand, kCommandCapacity> _commands;
    SpscQueue<MixerNotice, kNoticeCapacity> _notices;
};

} // namespace engine
