// SPDX-License-Identifier: GPL-3.0-or-later
#include "AudioCore.h"

#include "NullAudioOutput.h"
#include "SdlAudioOutput.h"
#include "Synthesizer.h"
#include "WavStream.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/PlatformThreads.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <thread>

namespace engine {

// Keeps the game's side of the sound system: a fixed table of instance slots, the registry of
// loaded banks, and the volumes and listeners that shape what is heard. Callers hold 64-bit ids,
// which Find turns back into slots. Start, Stop and the setters change the slot, then pass the
// mixer a MixerCommand through Send. The mixer answers with notices of ended plays, which Update
// reads once a frame to free released slots, before it moves sounds and pumps the output.
// OpenOutput belongs before LoadSources, because it may change the rendering mode that LoadSources
// goes by.
AudioCore::AudioCore(const AudioSystemOptions& options)
    : _options(options), _mixer(kMaxInstances), _random(options.seed ^ 0xA0D10A0D10ull),
      _slots(kMaxInstances) {
    _free.reserve(kMaxInstances);
    // Pushed from highest to lowest, so Allocate, which takes from the back, hands out slot 0
    // first and _highWater stays small.
    for (size_t i = kMaxInstances; i-- > 0;)
        _free.push_back(static_cast<uint32_t>(i));
    _overflow.reserve(1024);
    _listeners.reserve(4);
    _busVolumes.assign(_registry.buses.size(), 1.0f);
    _mixer.Configure(_registry.buses, 0);
    _mixer.SetLimit(options.limitMaster);
}

AudioCore::~AudioCore() {
    // The output is closed first because a recording output holds a raw pointer to the stream that
    // FinishRecording closes.
    if (_output) _output->Close();
    FinishRecording();
}

// Returns true when there was nothing to record or the file closed well. The destructor calls it
// too, so a call after the stream is closed only reports whether an error was kept.
bool AudioCore::FinishRecording() {
    if (!_record || !_record->isOpen()) return _recordError.empty();
    const std::string error = _record->Close();
    if (!error.empty()) {
        // _recordCutTold is shared with Update, so a failure already logged during the run isn't
        // logged again here.
        if (!_recordCutTold)
            Log::WarningF("--record-audio: ", _options.recordPath, " could not be written (", error, ")");
        _recordCutTold = true;
        _recordError = _options.recordPath + ": " + error;
        return false;
    }
    const double seconds = static_cast<double>(_record->frames()) / _options.sampleRate;
    // Full scale 1.0 gives 0 dBFS and 0.5 gives about -6.0. Silence has no logarithm, so it is
    // shown as -120.
    const auto dbfs = [](float v) { return v > 0 ? 20.0 * std::log10(static_cast<double>(v)) : -120.0; };
    char line[256];
    std::snprintf(line, sizeof line, "Sound recorded to %s: %.1f s, peak %.1f dBFS, RMS %.1f dBFS",
                  _options.recordPath.c_str(), seconds, dbfs(_record->peak()), dbfs(_record->rms()));
    Log::Info(line);
    return true;
}

// Chooses the output and rewrites _options to match what was really opened, since later code reads
// the output kind and rendering mode from there.
void AudioCore::OpenOutput() {
    std::string error;
    if (!_options.recordPath.empty()) {
        // The run's real sound, mixed on the frame clock so the file is the same for the same
        // seed and frame time; no device.
        _record = std::make_unique<WavStream>();
        _recordError = _record->Open(_options.recordPath, _options.sampleRate);
        _options.output = AudioOutputKind::Null;
        _options.rendering = SampleRendering::AtLoad;
        auto output = std::make_unique<NullAudioOutput>(true);
        output->Open(_mixer, _options.sampleRate, error);
        // When the file can't be opened, the run still gets its null output, and the error stays
        // in _recordError for FinishRecording.
        if (_recordError.empty()) output->RecordTo(_record.get());
        _output = std::move(output);
        return;
    }
    if (_options.output == AudioOutputKind::Device) {
        auto device = std::make_unique<SdlAudioOutput>();
        if (device->Open(_mixer, _options.sampleRate, error)) {
            _output = std::move(device);
            return;
        }
        // Play on without sound: instances still live and end on time.
        Log::WarningF("No audio device could be opened (", error, "); the game plays silently");
        _options.output = AudioOutputKind::Null;
        _options.rendering = SampleRendering::Never;
    }
    // The flag is true for the Null kind, including a failed device. It is false for Manual, where
    // the mixer advances through Render instead.
    _output = std::make_unique<NullAudioOutput>(_options.output == AudioOutputKind::Null);
    _output->Open(_mixer, _options.sampleRate, error);
}

// Can be called again for further banks: sounds already rendered are skipped and volumes already
// set are kept. Load errors are returned, but whatever did load is still prepared and configured.
std::vector<std::string> AudioCore::LoadSources(const std::vector<BankSource>& sources) {
    SoundBankLoader loader(_registry);
    std::vector<std::string> errors = loader.Load(sources);
    // resize touches only the new entries, so a volume set before this load survives and new buses
    // start at 1.
    _busVolumes.resize(_registry.buses.size(), 1.0f);
    _vcaVolumes.resize(_registry.vcas.size(), 1.0f);
    if (_options.rendering == SampleRendering::AtLoad) RenderAll();
    if (_options.rendering == SampleRendering::InBackground) QueueAll();
    // Without samples every sound's stand-in (its length only, which costs nothing) is made now,
    // so a sound's first play allocates nothing, as in a window.
    if (_options.rendering == SampleRendering::Never) {
        for (auto& sound : _registry.sounds)
            EnsureRendered(*sound);
    }
    Reconfigure();
    return errors;
}

// With an output open, the change runs through its Locked, because that output may be using the
// mixer. Without one, it is applied directly.
void AudioCore::Reconfigure() {
    auto apply = [this] { _mixer.Configure(_registry.buses, _registry.vcas.size()); };
    if (_output)
        _output->Locked(apply);
    else
        apply();
}

// Every sound at once, spread over the machine's cores (the sounds are
// independent of each other); the longest first so the threads end together.
void AudioCore::RenderAll() {
    std::vector<SoundEntry*> pending;
    for (auto& sound : _registry.sounds)
        if (!sound->rendered) pending.push_back(sound.get());
    // The weight is length times variant count: 2 s with three variants (6) goes ahead of 4 s with
    // one (4).
    std::sort(pending.begin(), pending.end(), [](const SoundEntry* a, const SoundEntry* b) {
        return Synthesizer::LengthSeconds(a->recipe) * static_cast<float>(a->recipe.variants) >
               Synthesizer::LengthSeconds(b->recipe) * static_cast<float>(b->recipe.variants);
    });
    // Each thread claims the next index by incrementing this, so no sound is rendered by two
    // threads. With three sounds, indexes 0 to 2 are handed out and whoever draws 3 or more stops.
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i = next++; i < pending.size(); i = next++)
            EnsureRendered(*pending[i]);
    };
    // This count includes the calling thread, so the loop below starts at 1. Sixteen cores and
    // three sounds give three threads, two of them new; with nothing pending none is started and
    // work returns at once.
    const size_t threads = std::min<size_t>({std::max(1u, PlatformThreads::Cores()), 8, pending.size()});
    std::vector<std::thread> pool;
    for (size_t t = 1; t < threads; ++t)
        pool.emplace_back(work);
    work();
    // The threads use pending and next by reference, so they must all be joined before those
    // locals go away.
    for (auto& t : pool)
        t.join();
}

// Stand-ins of every new sound now (lengths only, which cost nothing), samples later on the
// workers: the shortest first, so most sounds are ready soonest.
void AudioCore::QueueAll() {
    // Must exist before the loop below: without a queue EnsureRendered would make the samples
    // right here and hold up the load. Work begins at Start, called from Update or
    // FinishSynthesis.
    if (!_synthesis) _synthesis = std::make_unique<SoundSynthesisQueue>();
    std::vector<SoundEntry*> pending;
    for (auto& sound : _registry.sounds)
        if (!sound->rendered) pending.push_back(sound.get());
    std::stable_sort(pending.begin(), pending.end(), [](const SoundEntry* a, const SoundEntry* b) {
        return Synthesizer::LengthSeconds(a->recipe) * static_cast<float>(a->recipe.variants) <
               Synthesizer::LengthSeconds(b->recipe) * static_cast<float>(b->recipe.variants);
    });
    for (SoundEntry* sound : pending)
        EnsureRendered(*sound);
}

size_t AudioCore::sampleBytes() const {
    size_t bytes = 0;
    for (const auto& sound : _registry.sounds)
        for (const auto& pcm : sound->variants)
            bytes += pcm->heldBytes();
    return bytes;
}

// Blocks until the queue is idle. Start is called first because Update may not have run yet.
void AudioCore::FinishSynthesis() {
    if (!_synthesis) return;
    _synthesis->Start();
    _synthesis->WaitUntilIdle();
}

// Fills the sound's variants once. AtLoad makes samples now, Never makes lengths only, and
// InBackground makes lengths now and queues the samples. So rendered means that the variants
// exist, not that their samples are ready.
void AudioCore::EnsureRendered(SoundEntry& sound) {
    if (sound.rendered) return;
    const bool background = _options.rendering == SampleRendering::InBackground && _synthesis;
    const bool withSamples = _options.rendering != SampleRendering::Never && !background;
    sound.variants.clear();
    for (int v = 0; v < sound.recipe.variants; ++v) {
        auto pcm = std::make_shared<Pcm>();
        Synthesizer::Render(sound.recipe, sound.seed, v, withSamples, *pcm);
        sound.variants.push_back(std::move(pcm));
    }
    sound.rendered = true;
    // Also true while the samples are only queued. PickVariant needs this to tell a sound still
    // being made from one that will stay without samples.
    sound.withSamples = withSamples || background;
    if (background) _synthesis->Add(sound);
}

// The returned pointer is owned by the sound's variants list. It is null when the recipe has no
// variants.
const Pcm* AudioCore::PickVariant(SoundEntry& sound) {
    EnsureRendered(sound);
    const int n = static_cast<int>(sound.variants.size());
    if (n == 0) return nullptr;
    int pick = 0;
    if (n > 1) {
        // Never the same variant twice running.
        pick = _random.Range(0, sound.lastVariant >= 0 ? n - 1 : n);
        if (sound.lastVariant >= 0 && pick >= sound.lastVariant) ++pick;
    }
    sound.lastVariant = pick;
    const Pcm* pcm = sound.variants[static_cast<size_t>(pick)].get();
    // Asked for before a worker made it: it goes next, and is heard from where its voice has got to.
    if (_synthesis && pcm->silent() && sound.withSamples) _synthesis->Prioritise(sound);
    return pcm;
}

// Gives null for id 0, a slot out of range, a free slot, or an id from an earlier use. If slot 5
// was freed at generation 3 and taken again at generation 4, the old id no longer matches. Callers
// treat null as an instance that has ended.
InstanceSlot* AudioCore::Find(uint64_t id) {
    if (id == 0) return nullptr;
    const uint32_t slot = SlotOf(id);
    if (slot >= _slots.size()) return nullptr;
    InstanceSlot& s = _slots[slot];
    return (s.used && s.generation == GenerationOf(id)) ? &s : nullptr;
}

const InstanceSlot* AudioCore::Find(uint64_t id) const {
    return const_cast<AudioCore*>(this)->Find(id);
}

// Returns 0 when all slots are taken. Otherwise the generation fills the upper 32 bits and slot +
// 1 the lower: slot 5 at generation 3 gives 0x300000006. The added 1 keeps every valid id
// different from 0.
uint64_t AudioCore::Allocate() {
    if (_free.empty()) return 0;
    const uint32_t slot = _free.back();
    _free.pop_back();
    InstanceSlot& s = _slots[slot];
    const uint32_t generation = s.generation;
    const uint32_t playId = s.playId;
    // Everything is reset except generation and playId. playId has to go on counting across
    // owners, or a late notice from the previous owner's play could end the new one.
    s = InstanceSlot{};
    s.generation = generation;
    s.playId = playId;
    s.used = true;
    // Loops over the slots stop here instead of at the full table. It never goes down, so any used
    // slot lies below it.
    _highWater = std::max(_highWater, static_cast<size_t>(slot) + 1);
    return (static_cast<uint64_t>(generation) << 32) | (slot + 1);
}

void AudioCore::Free(uint32_t slot) {
    InstanceSlot& s = _slots[slot];
    if (!s.used) return;
    s.used = false;
    s.attached.Reset();
    s.clip.reset();
    // Makes every id given out for this use stale at once. On wrap-around the value 0 is skipped.
    ++s.generation;
    if (s.generation == 0) s.generation = 1;
    _free.push_back(slot);
}

// Once one command has overflowed, later ones queue behind it even if the mixer has room again.
// Otherwise a Stop could overtake its own Start.
void AudioCore::Send(const MixerCommand& command) {
    if (!_overflow.empty() || !_mixer.commands().Push(command)) _overflow.push_back(command);
}

// Sends from the front until the mixer's queue is full. With ten waiting and room for four, the
// first four go and six stay in order.
void AudioCore::FlushOverflow() {
    size_t sent = 0;
    while (sent < _overflow.size() && _mixer.commands().Push(_overflow[sent]))
        ++sent;
    _overflow.erase(_overflow.begin(), _overflow.begin() + static_cast<std::ptrdiff_t>(sent));
}

void AudioCore::Trace(std::string_view what, std::string_view path, uint64_t id,
                      std::string_view detail) const {
    const uint64_t frame = _frameClock ? _frameClock() : 0;
    if (id != 0) {
        Log::InfoF("audio ", frame, ": ", what, " ", path, " #", SlotOf(id) + 1, detail.empty() ? "" : " ",
                   detail);
    } else {
        Log::InfoF("audio ", frame, ": ", what, " ", path, detail.empty() ? "" : " ", detail);
    }
}

// Serves two independent purposes: a log line when tracing, and an entry in _recorded when
// operations are being recorded. Callers use it even for ids that no longer exist, so such calls
// show up too.
void AudioCore::Record(AudioOperation::Kind kind, std::string_view path, uint64_t id, StopMode mode,
                       std::string_view text, float value) {
    if (_options.trace) {
        using K = AudioOperation::Kind;
        const char* modeName = mode == StopMode::Immediate ? "immediate" : "fade-out";
        switch (kind) {
        case K::Create:
            Trace(id ? "create" : "create (unknown)", path, id);
            break;
        case K::Start:
            Trace("start", path, id);
            break;
        case K::PlayClip:
            Trace("play clip", path, id);
            break;
        case K::Stop:
            Trace("stop", path, id, modeName);
            break;
        case K::Release:
            Trace("release", path, id);
            break;
        case K::Attach:
            Trace("attach", path, id, text);
            break;
        case K::SetParameter:
            Trace("parameter", path, id, Log::Join(text, "=", value));
            break;
        case K::StopBus:
            Trace("stop bus", path, 0, modeName);
            break;
        case K::SetVcaVolume:
            Trace("vca volume", path, 0, Log::Join(value));
            break;
        case K::SetBusVolume:
            Trace("bus volume", path, 0, Log::Join(value));
            break;
        }
    }
    if (!_recording) return;
    AudioOperation op;
    op.kind = kind;
    // The path and text are copied because the entry outlives the views passed in.
    op.path = std::string(path);
    op.instance = id;
    op.mode = mode;
    op.text = std::string(text);
    op.value = value;
    _recorded.push_back(std::move(op));
}

std::string_view AudioCore::PathOf(const InstanceSlot& s) const {
    if (s.kind == InstanceSlot::Kind::Event && s.event) return s.event->path;
    if (s.kind == InstanceSlot::Kind::Snapshot && s.snapshot) return s.snapshot->path;
    if (s.kind == InstanceSlot::Kind::Clip && s.clip) return s.clip->path;
    return {};
}

// Looks the path up among events and snapshots; an event wins if both have it. An unknown path or
// a full table gives an empty instance and a warning, so the game goes on without that sound.
EventInstance AudioCore::CreateInstance(std::string_view path) {
    const EventDescription* event = nullptr;
    const SnapshotDescription* snapshot = nullptr;
    if (auto it = _registry.events.find(path); it != _registry.events.end()) event = it->second.get();
    if (auto it = _registry.snapshots.find(path); it != _registry.snapshots.end())
        snapshot = it->second.get();
    if (!event && !snapshot) {
        Record(AudioOperation::Kind::Create, path, 0);
        WarnOnce(path, "Sound \"", path, "\" is not in the loaded sound banks; it stays silent");
        return {};
    }
    const uint64_t id = Allocate();
    if (id == 0) {
        Record(AudioOperation::Kind::Create, path, 0);
        // A fixed key instead of the path, shared with CreateClipInstance, so a full table is
        // reported once and not for each sound.
        WarnOnce("#full", "More than ", kMaxInstances, " sound instances at once; \"", path,
                 "\" and later ones stay silent until some end");
        return {};
    }
    InstanceSlot& s = _slots[SlotOf(id)];
    if (event) {
        s.kind = InstanceSlot::Kind::Event;
        s.event = event;
        s.bus = event->bus;
        for (size_t p = 0; p < event->parameters.size() && p < MixerCommand::kMaxParameters; ++p)
            s.parameters[p] = event->parameters[p].initial;
    } else {
        s.kind = InstanceSlot::Kind::Snapshot;
        s.snapshot = snapshot;
    }
    Record(AudioOperation::Kind::Create, path, id);
    // The handle refers to the core weakly, so it doesn't keep it alive. This needs the core to be
    // owned by a shared_ptr.
    return EventInstance(weak_from_this(), id);
}

// Unlike CreateInstance, this records no Create operation; a clip first shows up as PlayClip in
// Start.
EventInstance AudioCore::CreateClipInstance(const AudioClip& clip, std::string_view busPath, bool loop) {
    if (!clip.isValid()) return {};
    int bus = _registry.FindBus(busPath);
    if (bus < 0) {
        WarnOnce(busPath, "Bus \"", busPath, "\" is not in the loaded sound banks; \"", clip.path(),
                 "\" plays on the master bus");
        // Index 0 is the master bus.
        bus = 0;
    }
    const uint64_t id = Allocate();
    if (id == 0) {
        WarnOnce("#full", "More than ", kMaxInstances, " sound instances at once; \"", clip.path(),
                 "\" and later ones stay silent until some end");
        return {};
    }
    InstanceSlot& s = _slots[SlotOf(id)];
    s.kind = InstanceSlot::Kind::Clip;
    s.clip = clip._clip;
    s.bus = bus;
    s.loop = loop;
    return EventInstance(weak_from_this(), id);
}

Bus AudioCore::GetBus(std::string_view path) {
    const int index = _registry.FindBus(path);
    if (index < 0) {
        WarnOnce(path, "Bus \"", path, "\" is not in the loaded sound banks");
        return {};
    }
    return Bus(weak_from_this(), index);
}

Vca AudioCore::GetVca(std::string_view path) {
    const int index = _registry.FindVca(path);
    if (index < 0) {
        WarnOnce(path, "VCA \"", path, "\" is not in the loaded sound banks");
        return {};
    }
    return Vca(weak_from_this(), index);
}

AudioClip AudioCore::GetClip(std::string_view path) {
    auto it = _registry.clips.find(path);
    if (it == _registry.clips.end()) {
        WarnOnce(path, "Clip \"", path, "\" is not in the loaded sound banks");
        return {};
    }
    return AudioClip(it->second);
}

// Only a spatial event with a known position and a listener present is panned and attenuated;
// anything else takes the default StereoGain. Depth is ignored, as only x and y are passed on.
StereoGain AudioCore::GainsFor(const InstanceSlot& s) const {
    if (s.kind != InstanceSlot::Kind::Event || !s.event || !s.event->spatial || !s.hasPosition ||
        !_hasListener)
        return {};
    return Spatializer::Gains(_listenerPosition, _panWidth, glm::vec2(s.position), s.event->minDistance,
                              s.event->maxDistance);
}

void AudioCore::Start(uint64_t id) {
    InstanceSlot* s = Find(id);
    const bool clip = s && s->kind == InstanceSlot::Kind::Clip;
    Record(clip ? AudioOperation::Kind::PlayClip : AudioOperation::Kind::Start,
           s ? PathOf(*s) : std::string_view{}, id);
    if (!s) return;
    MixerCommand c;
    c.slot = SlotOf(id);
    // A new number for each play lets Update tell plays of one slot apart. If play 7 is restarted
    // as 8, a late notice for 7 is dropped.
    c.playId = ++s->playId;
    switch (s->kind) {
    case InstanceSlot::Kind::Event: {
        const EventDescription& e = *s->event;
        c.type = MixerCommand::Type::StartEvent;
        c.event = &e;
        c.bus = e.bus;
        for (size_t i = 0; i < e.layers.size() && i < MixerCommand::kMaxLayers; ++i)
            c.pcm[i] = PickVariant(*e.layers[i].sound);
        // The variation is in semitones, twelve to a doubling. With a variation of 2, the factor
        // lies between about 0.891 and 1.122.
        c.pitch = e.pitchVariation > 0
                      ? std::pow(2.0f, _random.Range(-e.pitchVariation, e.pitchVariation) / 12.0f)
                      : 1.0f;
        // Kept in the slot so SetVolume can rescale this play without a new random draw. A gain of
        // 0.8 with variation 0.1 lands between 0.72 and 0.88.
        s->baseGain =
            e.gain *
            (e.volumeVariation > 0 ? 1.0f + _random.Range(-e.volumeVariation, e.volumeVariation) : 1.0f);
        c.gain = s->baseGain * s->volume;
        for (int p = 0; p < MixerCommand::kMaxParameters; ++p)
            c.parameters[p] = s->parameters[p];
        // The position is read before the gains are worked out, so the play begins with the right
        // pan. An inactive or missing object leaves the last known position in use.
        if (GameObject* o = s->attached.Get(); o && o->activeInHierarchy()) {
            s->position = o->position();
            s->hasPosition = true;
            s->poseVersion = o->worldPoseVersion();
        }
        const StereoGain g = GainsFor(*s);
        // Remembered as sent, since SendGains compares against these before it sends an update.
        c.left = s->sentLeft = g.left;
        c.right = s->sentRight = g.right;
        break;
    }
    case InstanceSlot::Kind::Snapshot:
        c.type = MixerCommand::Type::StartSnapshot;
        c.snapshot = s->snapshot;
        break;
    case InstanceSlot::Kind::Clip:
        c.type = MixerCommand::Type::StartClip;
        c.pcm[0] = PickVariant(*s->clip->sound);
        c.bus = s->bus;
        c.loop = s->loop;
        s->baseGain = s->clip->gain;
        c.gain = s->baseGain * s->volume;
        break;
    }
    s->state = PlaybackState::Playing;
    Send(c);
}

void AudioCore::Stop(uint64_t id, StopMode mode) {
    InstanceSlot* s = Find(id);
    Record(AudioOperation::Kind::Stop, s ? PathOf(*s) : std::string_view{}, id, mode);
    if (!s || s->state == PlaybackState::Stopped) return;
    float fadeOut = 0;
    if (s->kind == InstanceSlot::Kind::Event) fadeOut = s->event->fadeOut;
    if (s->kind == InstanceSlot::Kind::Snapshot) fadeOut = s->snapshot->fadeOut;
    // Without a fade length a fade-out is an immediate stop. Clips have none here, so they always
    // stop at once.
    const bool immediate = mode == StopMode::Immediate || fadeOut <= 0;
    // A sound already fading needs no second fade command, but an immediate stop still gets
    // through and cuts the fade short.
    if (!immediate && s->state == PlaybackState::Stopping) return;
    MixerCommand c;
    c.type = MixerCommand::Type::Stop;
    c.slot = SlotOf(id);
    c.playId = s->playId;
    c.immediate = immediate;
    Send(c);
    // An immediate stop doesn't wait for the mixer's notice, and the slot may be freed now. A
    // fading one stays Stopping until Update reads its notice.
    if (immediate) {
        s->state = PlaybackState::Stopped;
        if (s->released) Free(SlotOf(id));
    } else {
        s->state = PlaybackState::Stopping;
    }
}

// A stopped instance is freed at once. One still sounding plays on and is freed by Update or Stop
// when it ends, so a sound can be started and released straight away.
void AudioCore::Release(uint64_t id) {
    InstanceSlot* s = Find(id);
    Record(AudioOperation::Kind::Release, s ? PathOf(*s) : std::string_view{}, id);
    if (!s) return;
    s->released = true;
    if (s->state == PlaybackState::Stopped) Free(SlotOf(id));
}

void AudioCore::Attach(uint64_t id, GameObject& object) {
    InstanceSlot* s = Find(id);
    Record(AudioOperation::Kind::Attach, s ? PathOf(*s) : std::string_view{}, id, StopMode::Immediate,
           object.name());
    if (!s) return;
    // An inactive object is only remembered here; UpdatePositions takes up its position once it is
    // active.
    s->attached = Handle<GameObject>(object);
    if (object.activeInHierarchy()) {
        s->position = object.position();
        s->hasPosition = true;
        s->poseVersion = object.worldPoseVersion();
        // Already playing: the per-frame update only hears of moves, and this object may never move.
        if (s->state != PlaybackState::Stopped && s->kind == InstanceSlot::Kind::Event)
            SendGains(*s, SlotOf(id));
    }
}

void AudioCore::SetParameter(uint64_t id, std::string_view name, float value) {
    InstanceSlot* s = Find(id);
    Record(AudioOperation::Kind::SetParameter, s ? PathOf(*s) : std::string_view{}, id, StopMode::Immediate,
           name, value);
    if (!s || s->kind != InstanceSlot::Kind::Event) return;
    const auto& params = s->event->parameters;
    for (size_t p = 0; p < params.size() && p < MixerCommand::kMaxParameters; ++p) {
        if (params[p].name != name) continue;
        // Out-of-range values are pulled to the nearest limit: 1.7 in a range of 0 to 1 becomes 1.
        // The result is stored even while stopped, and Start sends it.
        const float v = std::clamp(value, params[p].min, params[p].max);
        s->parameters[p] = v;
        if (s->state != PlaybackState::Stopped) {
            MixerCommand c;
            c.type = MixerCommand::Type::SetParameter;
            c.slot = SlotOf(id);
            c.playId = s->playId;
            c.index = static_cast<uint32_t>(p);
            c.value = v;
            Send(c);
        }
        return;
    }
    // Warns once for each pair of event and name, so a call made every frame doesn't flood the
    // log.
    for (const auto& [event, warned] : _warnedParameters)
        if (event == s->event && warned == name) return;
    _warnedParameters.emplace_back(s->event, std::string(name));
    Log::WarningF("Sound event \"", s->event->path, "\" has no parameter \"", name, "\"");
}

float AudioCore::GetParameter(uint64_t id, std::string_view name) const {
    const InstanceSlot* s = Find(id);
    if (!s || s->kind != InstanceSlot::Kind::Event) return 0;
    const auto& params = s->event->parameters;
    for (size_t p = 0; p < params.size() && p < MixerCommand::kMaxParameters; ++p)
        if (params[p].name == name) return s->parameters[p];
    return 0;
}

void AudioCore::SetVolume(uint64_t id, float volume) {
    InstanceSlot* s = Find(id);
    if (!s) return;
    // Negative, infinite and NaN values become 0, while values above 1 are allowed. A stopped
    // instance keeps the volume for its next Start.
    s->volume = std::max(0.0f, std::isfinite(volume) ? volume : 0.0f);
    if (s->state == PlaybackState::Stopped) return;
    MixerCommand c;
    c.type = MixerCommand::Type::SetGain;
    c.slot = SlotOf(id);
    c.playId = s->playId;
    c.value = s->baseGain * s->volume;
    Send(c);
}

PlaybackState AudioCore::State(uint64_t id) const {
    const InstanceSlot* s = Find(id);
    return s ? s->state : PlaybackState::Stopped;
}

// Delay counts towards a layer's end: 2 s after a 0.5 s delay gives 2.5, longer than 2.2 s without
// delay. Snapshots and unknown ids give 0.
float AudioCore::LongestLayer(uint64_t id) const {
    const InstanceSlot* s = Find(id);
    float longest = 0;
    if (s && s->kind == InstanceSlot::Kind::Event)
        for (const auto& l : s->event->layers)
            longest = std::max(longest, l.delay + Synthesizer::LengthSeconds(l.sound->recipe));
    if (s && s->kind == InstanceSlot::Kind::Clip) longest = s->clip->length;
    return longest;
}

// Stops the events that play on this bus or below it; clips and snapshots are passed over.
void AudioCore::StopBus(int bus, StopMode mode) {
    Record(AudioOperation::Kind::StopBus,
           IsBusValid(bus) ? std::string_view(_registry.buses[static_cast<size_t>(bus)].path)
                           : std::string_view{},
           0, mode);
    if (!IsBusValid(bus)) return;
    for (size_t i = 0; i < _highWater; ++i) {
        InstanceSlot& s = _slots[i];
        if (!s.used || s.kind != InstanceSlot::Kind::Event || s.state == PlaybackState::Stopped) continue;
        if (!_registry.IsUnder(s.bus, bus)) continue;
        const uint64_t id = (static_cast<uint64_t>(s.generation) << 32) | (i + 1);
        // Recording is off around each Stop, so the list holds the one StopBus operation and not a
        // Stop for every instance it reached.
        const bool recording = _recording;
        _recording = false;
        Stop(id, mode);
        _recording = recording;
    }
}

void AudioCore::SetBusVolume(int bus, float volume) {
    if (!IsBusValid(bus)) return;
    const float v = std::max(0.0f, std::isfinite(volume) ? volume : 0.0f);
    Record(AudioOperation::Kind::SetBusVolume, _registry.buses[static_cast<size_t>(bus)].path, 0,
           StopMode::Immediate, {}, v);
    _busVolumes[static_cast<size_t>(bus)] = v;
    MixerCommand c;
    c.type = MixerCommand::Type::SetBusVolume;
    c.bus = bus;
    c.value = v;
    Send(c);
}

float AudioCore::BusVolume(int bus) const {
    return IsBusValid(bus) ? _busVolumes[static_cast<size_t>(bus)] : 0.0f;
}

float AudioCore::AudibleBusVolume(int bus) const {
    if (!IsBusValid(bus)) return 0.0f;
    // As the mixer has it: each bus scaled by its own gains and VCAs, then mixed into its parent.
    float gain = 1.0f;
    // Walks up through the parents until the index is no longer valid. A bus at 0.5 with a VCA at
    // 0.8, under a parent at 0.5, gives 0.2. A VCA assigned to both bus and parent counts at both
    // levels.
    for (int b = bus; IsBusValid(b); b = _registry.buses[static_cast<size_t>(b)].parent) {
        const BusDescription& d = _registry.buses[static_cast<size_t>(b)];
        gain *= d.volume * _busVolumes[static_cast<size_t>(b)];
        for (int vca : d.vcas)
            gain *= VcaVolume(vca);
    }
    return gain;
}

void AudioCore::SetVcaVolume(int vca, float volume) {
    if (!IsVcaValid(vca)) return;
    // Unlike bus volumes, a VCA can only lower the sound: anything above 1 is cut to 1.
    const float v = std::clamp(std::isfinite(volume) ? volume : 0.0f, 0.0f, 1.0f);
    Record(AudioOperation::Kind::SetVcaVolume, _registry.vcas[static_cast<size_t>(vca)].path, 0,
           StopMode::Immediate, {}, v);
    _vcaVolumes[static_cast<size_t>(vca)] = v;
    MixerCommand c;
    c.type = MixerCommand::Type::SetVcaVolume;
    c.index = static_cast<uint32_t>(vca);
    c.value = v;
    Send(c);
}

float AudioCore::VcaVolume(int vca) const {
    return IsVcaValid(vca) ? _vcaVolumes[static_cast<size_t>(vca)] : 0.0f;
}

void AudioCore::AddListener(AudioListener& listener) {
    // Handles whose listener is gone are dropped first. The order of adding matters, because
    // UpdatePositions uses the first active listener.
    std::erase_if(_listeners, [](const Handle<AudioListener>& l) { return l.IsEmpty(); });
    for (const auto& l : _listeners)
        if (l.Get() == &listener) return;
    _listeners.emplace_back(listener);
}

void AudioCore::RemoveListener(AudioListener& listener) {
    std::erase_if(_listeners,
                  [&](const Handle<AudioListener>& l) { return l.Get() == &listener || l.IsEmpty(); });
}

void AudioCore::UpdatePositions() {
    bool has = false;
    glm::vec2 position{0, 0};
    float width = _panWidth;
    for (const auto& l : _listeners) {
        AudioListener* listener = l.Get();
        if (!listener || !listener->isActiveAndEnabled()) continue;
        position = glm::vec2(listener->gameObject().position());
        width = listener->panWidth;
        has = true;
        break;
    }
    // A change of listener affects every spatial sound, so all of them are worked out again.
    // Otherwise only those whose own object moved are.
    const bool listenerChanged = has != _hasListener || position != _listenerPosition || width != _panWidth;
    _hasListener = has;
    _listenerPosition = position;
    _panWidth = width;

    for (size_t i = 0; i < _highWater; ++i) {
        InstanceSlot& s = _slots[i];
        if (!s.used || s.kind != InstanceSlot::Kind::Event || !s.event->spatial ||
            s.state == PlaybackState::Stopped)
            continue;
        bool moved = false;
        // A deactivated or destroyed object leaves the sound where it last was.
        if (GameObject* o = s.attached.Get();
            o && o->activeInHierarchy() && o->worldPoseVersion() != s.poseVersion) {
            s.position = o->position();
            s.poseVersion = o->worldPoseVersion();
            s.hasPosition = true;
            moved = true;
        }
        if (!moved && !listenerChanged) continue;
        SendGains(s, static_cast<uint32_t>(i));
    }
}

void AudioCore::SendGains(InstanceSlot& s, uint32_t slot) {
    const StereoGain g = GainsFor(s);
    // Compared with what was last sent, not with the previous frame, so slow drift adds up until
    // it passes 0.0001 and is sent.
    if (std::fabs(g.left - s.sentLeft) < 1e-4f && std::fabs(g.right - s.sentRight) < 1e-4f) return;
    s.sentLeft = g.left;
    s.sentRight = g.right;
    MixerCommand c;
    c.type = MixerCommand::Type::SetSpatial;
    c.slot = slot;
    c.playId = s.playId;
    c.left = g.left;
    c.right = g.right;
    Send(c);
}

void AudioCore::Update(float deltaTime) {
    // The end of the first frame: it has been drawn, so the cores are free for the sounds.
    if (_synthesis && !_synthesis->started()) _synthesis->Start();
    // Where there are no workers (a browser's page), the sounds are made here, a few milliseconds
    // of each frame, the shortest first as queued.
    if (_synthesis) _synthesis->MakeQueued(kSynthesisSecondsPerFrame);
    // Commands held back earlier go out before this frame adds new ones.
    FlushOverflow();
    MixerNotice n;
    while (_mixer.notices().Pop(n)) {
        if (n.slot >= _slots.size()) continue;
        InstanceSlot& s = _slots[n.slot];
        // Skips notices for a freed slot, for an earlier play of the same slot, or for one that
        // Stop already ended.
        if (!s.used || s.playId != n.playId || s.state == PlaybackState::Stopped) continue;
        s.state = PlaybackState::Stopped;
        if (_options.trace) {
            const uint64_t id = (static_cast<uint64_t>(s.generation) << 32) | (n.slot + 1);
            Trace("ended", PathOf(s), id);
        }
        if (s.released) Free(n.slot);
    }
    // Runs after the notices, so ended sounds get no more gains, and before Pump, so the output
    // has this frame's positions.
    UpdatePositions();
    if (_output) _output->Pump(deltaTime);
    // Said when it happens, once; the run plays on, and its exit status tells the recording is cut.
    if (_record && _record->failed() && !_recordCutTold) {
        _recordCutTold = true;
        Log::WarningF("--record-audio: ", _options.recordPath, " could not be written (", _record->error(),
                      "); the recording stops here, cut, and the run goes on");
    }
}

// Works for the Manual output only. The span holds left and right samples in turn, so 1024 floats
// are 512 frames.
void AudioCore::Render(std::span<float> interleavedStereo) {
    if (outputKind() != AudioOutputKind::Manual) return;
    FlushOverflow();
    _mixer.Render(interleavedStereo.data(), interleavedStereo.size() / 2);
}

void AudioCore::Suspend(bool suspended) {
    _suspended = suspended;
    if (_output) _output->Suspend(suspended);
}

void AudioCore::StopEverything() {
    if (_options.trace) Trace("scene unload stops", Log::Join(liveInstances(), " instances"), 0);
    // Recording and tracing are both off during the loop, so a scene unload adds no operations and
    // leaves the single line above in the log.
    const bool recording = _recording;
    _recording = false;
    const bool trace = _options.trace;
    _options.trace = false;
    for (size_t i = 0; i < _highWater; ++i) {
        InstanceSlot& s = _slots[i];
        if (!s.used) continue;
        const uint64_t id = (static_cast<uint64_t>(s.generation) << 32) | (i + 1);
        // If the instance was released earlier, Stop already frees it and Release finds nothing;
        // otherwise Release frees it. Either way the slot is free and old ids are stale.
        Stop(id, StopMode::Immediate);
        Release(id);
    }
    _recording = recording;
    _options.trace = trace;
}

// Counts slots in use, which includes stopped instances that haven't been released.
int AudioCore::liveInstances() const {
    int n = 0;
    for (size_t i = 0; i < _highWater; ++i)
        n += _slots[i].used ? 1 : 0;
    return n;
}

} // namespace engine
