// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "AudioOutput.h"
#include "BankRegistry.h"
#include "InstanceSlot.h"
#include "Mixer.h"
#include "SoundBankLoader.h"
#include "SoundSynthesisQueue.h"
#include "Spatializer.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOperation.h"
#include "engine/audio/AudioSystemOptions.h"
#include "engine/audio/Bus.h"
#include "engine/audio/EventInstance.h"
#include "engine/audio/Vca.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class AudioListener;
class GameObject;

// The main thread's side of the audio event engine: the banks, the instance
// table, buses and VCAs, the listener, and the mixer with its output. Handles
// reach it through weak pointers, so they outlive it harmlessly.
class WavStream;

class AudioCore : public std::enable_shared_from_this<AudioCore> {
public:
    static constexpr size_t kMaxInstances = 512;
    // Where sounds are made between frames on the main thread, the most of a frame they take
    // (one sound at least, however long).
    static constexpr double kSynthesisSecondsPerFrame = 0.004;

    explicit AudioCore(const AudioSystemOptions& options);
    ~AudioCore();
    AudioCore(const AudioCore&) = delete;
    AudioCore& operator=(const AudioCore&) = delete;

    void OpenOutput();
    std::vector<std::string> LoadSources(const std::vector<BankSource>& sources);
    const BankRegistry& registry() const { return _registry; }

    EventInstance CreateInstance(std::string_view path);
    EventInstance CreateClipInstance(const AudioClip& clip, std::string_view busPath, bool loop);
    Bus GetBus(std::string_view path);
    Vca GetVca(std::string_view path);
    AudioClip GetClip(std::string_view path);

    bool IsValid(uint64_t id) const { return Find(id) != nullptr; }
    void Start(uint64_t id);
    void Stop(uint64_t id, StopMode mode);
    void Release(uint64_t id);
    void Attach(uint64_t id, GameObject& object);
    void SetParameter(uint64_t id, std::string_view name, float value);
    float GetParameter(uint64_t id, std::string_view name) const;
    void SetVolume(uint64_t id, float volume);
    PlaybackState State(uint64_t id) const;

    bool IsBusValid(int bus) const { return bus >= 0 && static_cast<size_t>(bus) < _registry.buses.size(); }
    void StopBus(int bus, StopMode mode);
    void SetBusVolume(int bus, float volume);
    float BusVolume(int bus) const;
    float AudibleBusVolume(int bus) const;
    bool IsVcaValid(int vca) const { return vca >= 0 && static_cast<size_t>(vca) < _registry.vcas.size(); }
    void SetVcaVolume(int vca, float volume);
    float VcaVolume(int vca) const;

    void AddListener(AudioListener& listener);
    void RemoveListener(AudioListener& listener);

    void Update(float deltaTime);
    void Render(std::span<float> interleavedStereo);
    void Suspend(bool suspended);
    bool suspended() const { return _suspended; }
    // Stops and releases every instance at once (a scene going away).
    void StopEverything();
    int sampleRate() const { return _mixer.sampleRate(); }
    AudioOutputKind outputKind() const { return _output ? _output->kind() : AudioOutputKind::Manual; }
    int liveInstances() const;
    // Sounds still waiting for their samples in the background (0 in the other ways of rendering).
    size_t soundsToSynthesise() const { return _synthesis ? _synthesis->pending() : 0; }
    // Blocks until the background synthesis has made every sound queued, starting it if need be.
    void FinishSynthesis();
    const SoundSynthesisQueue* synthesis() const { return _synthesis.get(); }
    // Bytes of samples the sounds hold now (made ones only; stand-ins hold none).
    size_t sampleBytes() const;
    // The longest pass of any layer of the event, in seconds.
    float LongestLayer(uint64_t id) const;

    void SetRecording(bool on) { _recording = on; }
    // Why the sound of the run cannot be recorded to the asked-for file; empty when it can.
    const std::string& recordError() const { return _recordError; }
    // Completes and closes the run's recording, saying how long and loud it is, or that it is cut.
    // Returns false when a recording was asked for and the file is not whole.
    bool FinishRecording();
    // The frame number trace lines carry.
    void SetFrameClock(uint64_t (*clock)()) { _frameClock = clock; }
    const std::vector<AudioOperation>& recorded() const { return _recorded; }
    void ClearRecorded() { _recorded.clear(); }

private:
    InstanceSlot* Find(uint64_t id);
    const InstanceSlot* Find(uint64_t id) const;
    uint64_t Allocate();
    void Free(uint32_t slot);
    void Send(const MixerCommand& command);
    void FlushOverflow();
    void EnsureRendered(SoundEntry& sound);
    const Pcm* PickVariant(SoundEntry& sound);
    void RenderAll();
    void QueueAll();
    void Reconfigure();
    void UpdatePositions();
    StereoGain GainsFor(const InstanceSlot& slot) const;
    // Tells the mixer the instance's pan and distance gains, when they have changed.
    void SendGains(InstanceSlot& slot, uint32_t index);
    // One warning per key; nothing is built for a key already warned about.
    template <class... Parts> void WarnOnce(std::string_view key, const Parts&... parts) {
        if (_warned.find(key) != _warned.end()) return;
        _warned.emplace(key);
        Log::WarningF(parts...);
    }
    void Record(AudioOperation::Kind kind, std::string_view path, uint64_t id,
                StopMode mode = StopMode::Immediate, std::string_view text = {}, float value = 0);
    std::string_view PathOf(const InstanceSlot& slot) const;
    static uint32_t SlotOf(uint64_t id) { return static_cast<uint32_t>(id & 0xffffffffu) - 1; }
    static uint32_t GenerationOf(uint64_t id) { return static_cast<uint32_t>(id >> 32); }

    AudioSystemOptions _options;
    BankRegistry _registry;
    Mixer _mixer;
    std::unique_ptr<AudioOutput> _output;
    // After the registry, so its workers stop before the sounds they write go.
    std::unique_ptr<SoundSynthesisQueue> _synthesis;
    Random _random;
    std::vector<InstanceSlot> _slots;
    std::vector<uint32_t> _free;
    size_t _highWater = 0;
    std::vector<MixerCommand> _overflow;
    std::vector<float> _busVolumes;
    std::vector<float> _vcaVolumes;
    std::vector<Handle<AudioListener>> _listeners;
    glm::vec2 _listenerPosition{0, 0};
    float _panWidth = 9.0f;
    bool _hasListener = false;
    bool _listenerMoved = false;
    bool _suspended = false;
    std::set<std::string, std::less<>> _warned;
    std::vector<std::pair<const EventDescription*, std::string>> _warnedParameters;
    bool _recording = false;
    std::vector<AudioOperation> _recorded;
    std::unique_ptr<WavStream> _record;
    std::string _recordError;
    // The recording's failure has been told (once, when it happened).
    bool _recordCutTold = false;
    uint64_t (*_frameClock)() = nullptr;
    void Trace(std::string_view what, std::string_view path, uint64_t id, std::string_view detail = {}) const;
};

} // namespace engine
