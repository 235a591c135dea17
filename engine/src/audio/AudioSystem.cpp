// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/audio/AudioSystem.h"

#include "AudioCore.h"
#include "WavStream.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/core/FileLimit.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

namespace engine {
namespace {

// Empty when the bank was read; else what stops it, after its path.
std::string ReadFile(const std::string& path, std::string& text) {
    std::string error;
    // Only the too-large case passes on the reason that was filled in; an unreadable file leaves
    // the switch and gets the fixed text below.
    switch (FileLimit::Read(path, FileLimit::kSoundBank, text, error)) {
    case FileLimit::Result::Read:
        return {};
    case FileLimit::Result::TooLarge:
        return path + ": " + error;
    case FileLimit::Result::Unreadable:
        break;
    }
    return path + ": cannot be read";
}

// The loaders also return these texts, so a fault reaches both the log and the caller.
void LogErrors(const std::vector<std::string>& errors) {
    for (const std::string& e : errors)
        Log::WarningF("Sound bank left out: ", e);
}

} // namespace

AudioSystem::AudioSystem(const AudioSystemOptions& options) : _core(std::make_shared<AudioCore>(options)) {
    // The core stores a plain function pointer, so the lambda captures nothing and looks the
    // engine up at every call. While no engine is current the frame number is 0.
    _core->SetFrameClock([]() -> uint64_t {
        const Engine* engine = Engine::Current();
        return engine ? engine->time().frameCount() : 0;
    });
    _core->OpenOutput();
}

const std::string& AudioSystem::recordError() const {
    return _core->recordError();
}
bool AudioSystem::FinishRecording() {
    return _core->FinishRecording();
}

AudioSystem::~AudioSystem() = default;

// Takes the .json files directly in the folder, without going into subfolders. A file that cannot
// be read is noted and skipped so the rest still load, and an empty result means there was no
// fault.
std::vector<std::string> AudioSystem::LoadBanks(const std::string& folder) {
    std::vector<std::string> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path().string());
    }
    // A missing folder sets the error code instead of throwing, and the loop above then has
    // nothing to visit.
    if (ec) {
        std::string error = "No sound banks could be read from \"" + folder + "\" (" + ec.message() +
                            "); the game plays silently";
        Log::Warning(error);
        return {error};
    }
    // Directory order is unspecified, so sorting gives the banks the same load order on every run.
    std::sort(files.begin(), files.end());
    std::vector<BankSource> sources;
    std::vector<std::string> errors;
    for (const std::string& f : files) {
        BankSource s;
        s.name = f;
        if (std::string error = ReadFile(f, s.text); !error.empty()) {
            errors.push_back(std::move(error));
            continue;
        }
        sources.push_back(std::move(s));
    }
    // All readable banks go to the core in one call. In the returned list the reading faults come
    // before the loading ones.
    auto more = _core->LoadSources(sources);
    errors.insert(errors.end(), more.begin(), more.end());
    LogErrors(errors);
    Log::InfoF("Sound banks: ", _core->registry().banks.size(), " loaded, ", _core->registry().events.size(),
               " events");
    return errors;
}

// Returns an empty string on success. When loading gives several faults, all are logged but just
// the first is returned.
std::string AudioSystem::LoadBankFile(const std::string& path) {
    BankSource s;
    s.name = path;
    if (std::string error = ReadFile(path, s.text); !error.empty()) {
        LogErrors({error});
        return error;
    }
    auto errors = _core->LoadSources({s});
    LogErrors(errors);
    return errors.empty() ? std::string() : errors.front();
}

// The given name takes the place of the file path that the other loaders pass along.
std::string AudioSystem::LoadBankText(const std::string& name, const std::string& json) {
    auto errors = _core->LoadSources({BankSource{name, json}});
    LogErrors(errors);
    return errors.empty() ? std::string() : errors.front();
}

EventInstance AudioSystem::CreateInstance(std::string_view path) {
    return _core->CreateInstance(path);
}
Bus AudioSystem::GetBus(std::string_view path) {
    return _core->GetBus(path);
}
Vca AudioSystem::GetVca(std::string_view path) {
    return _core->GetVca(path);
}
AudioClip AudioSystem::GetClip(std::string_view path) {
    return _core->GetClip(path);
}

// The map compares without converting, so the view is looked up without building a string.
// Snapshots live in a map of their own and do not count as events.
bool AudioSystem::HasEvent(std::string_view path) const {
    return _core->registry().events.count(path) > 0;
}
bool AudioSystem::HasSnapshot(std::string_view path) const {
    return _core->registry().snapshots.count(path) > 0;
}

// Copies the keys of an ordered map, so the paths come out sorted and stay valid when more banks
// load.
std::vector<std::string> AudioSystem::EventPaths() const {
    std::vector<std::string> paths;
    for (const auto& [path, e] : _core->registry().events)
        paths.push_back(path);
    return paths;
}

void AudioSystem::Suspend(bool suspended) {
    _core->Suspend(suspended);
}
bool AudioSystem::suspended() const {
    return _core->suspended();
}
void AudioSystem::Update(float deltaTime) {
    _core->Update(deltaTime);
}
void AudioSystem::Render(std::span<float> interleavedStereo) {
    _core->Render(interleavedStereo);
}
int AudioSystem::sampleRate() const {
    return _core->sampleRate();
}
AudioOutputKind AudioSystem::outputKind() const {
    return _core->outputKind();
}

void AudioSystem::SetRecording(bool on) {
    _core->SetRecording(on);
}
const std::vector<AudioOperation>& AudioSystem::recorded() const {
    return _core->recorded();
}
void AudioSystem::ClearRecorded() {
    _core->ClearRecorded();
}
int AudioSystem::liveInstanceCount() const {
    return _core->liveInstances();
}
size_t AudioSystem::soundsToSynthesise() const {
    return _core->soundsToSynthesise();
}
size_t AudioSystem::sampleBytes() const {
    return _core->sampleBytes();
}
void AudioSystem::FinishSynthesis() {
    _core->FinishSynthesis();
}

void AudioSystem::AddListener(AudioListener& listener) {
    _core->AddListener(listener);
}
void AudioSystem::RemoveListener(AudioListener& listener) {
    _core->RemoveListener(listener);
}

EventInstance AudioSystem::CreateClipInstance(const AudioClip& clip, std::string_view busPath, bool loop) {
    return _core->CreateClipInstance(clip, busPath, loop);
}

// The sounds of a scene end with it; the next scene starts its own.
void AudioSystem::OnSceneUnloading(Scene&) {
    _core->StopEverything();
}
// Sound runs in real time, as a device plays it: a paused or slowed game, or a
// long frame clamped for the game, still lets the null output mix the time that
// passed. The unscaled frame time is the fixed one under --fixed-dt, so
// headless runs stay deterministic.
void AudioSystem::OnEndOfFrame() {
    // With no current engine there is no frame time to pass on, so the core is updated with zero.
    const Engine* engine = Engine::Current();
    _core->Update(engine ? engine->time().unscaledDeltaTime() : 0.0f);
}

// Plays one event or clip by hand: it creates an instance, starts it, then alternates Render and
// Update until the instance is gone, and writes the collected samples. The result is empty on
// success, else the reason. A request may set one parameter: "event:/a?b=0.5" splits at the first
// '?' into the path "event:/a", the parameter "b" and the value 0.5.
std::string AudioSystem::RenderToWav(std::string_view request, const std::string& file) {
    // The loop below pulls every block itself, so no other output may be drawing from the mixer
    // meanwhile.
    if (outputKind() != AudioOutputKind::Manual) return "rendering to a file needs the manual output";
    std::string_view path = request;
    std::string_view parameter;
    float value = 0;
    if (size_t q = request.find('?'); q != std::string_view::npos) {
        path = request.substr(0, q);
        std::string_view assignment = request.substr(q + 1);
        size_t eq = assignment.find('=');
        if (eq == std::string_view::npos)
            return "expected \"PATH?PARAMETER=VALUE\", got \"" + std::string(request) + "\"";
        parameter = assignment.substr(0, eq);
        // The view has no terminator of its own, so strtof needs this copy.
        std::string number(assignment.substr(eq + 1));
        char* end = nullptr;
        value = std::strtof(number.c_str(), &end);
        // Parsing must end at the terminator, so "0.5x" is refused. Empty text would also end
        // there, hence its separate test.
        if (number.empty() || !end || *end != '\0') return "\"" + number + "\" is not a number";
    }

    EventInstance instance;
    // A clip has no event to name a bus, so it plays on the master bus, and unlooped so that it
    // ends by itself.
    if (path.rfind("clip:/", 0) == 0) {
        AudioClip clip = GetClip(path);
        if (!clip.isValid()) return "no clip \"" + std::string(path) + "\" in the sound banks";
        instance = CreateClipInstance(clip, "bus:/", false);
    } else {
        // Tested before the event lookup, which would otherwise report a snapshot as merely
        // unknown.
        if (HasSnapshot(path))
            return "\"" + std::string(path) + "\" is a snapshot, which has no sound of its own";
        if (!HasEvent(path)) return "no event \"" + std::string(path) + "\" in the sound banks";
        instance = CreateInstance(path);
    }
    // Set before the start so the value is in place when the sound begins.
    if (!parameter.empty()) instance.SetParameter(parameter, value);
    instance.Start();
    // Released while it plays, the instance is given back once it ends. That turns isValid() false
    // and ends the loop below.
    instance.Release();

    const int rate = sampleRate();
    const size_t chunk = 1024;
    // Two samples per frame, left and right interleaved; the sizes below are halved to get frames.
    std::vector<float> block(chunk * 2);
    std::vector<float> all;
    // A loop plays a few of its passes (at least four seconds), then fades out as when stopped.
    const float longest = _core->LongestLayer(instance.id());
    // A longest layer of 1 s gives 2 s, raised to 4; one of 10 s gives 20; one of 30 s gives 60,
    // cut to 40.
    const float loopSeconds = std::clamp(longest * 2.0f, 4.0f, 40.0f);
    const size_t stopAt = static_cast<size_t>(loopSeconds * static_cast<float>(rate));
    // A hard end at 120 seconds, for a sound that never finishes. The test comes before each
    // block, so the result can pass it by less than one block.
    const size_t limit = 120 * static_cast<size_t>(rate);
    bool stopped = false;
    while (instance.isValid() && all.size() / 2 < limit) {
        // The flag makes this a single request; rendering then goes on so the fade itself is
        // captured.
        if (!stopped && all.size() / 2 >= stopAt) {
            instance.Stop(StopMode::AllowFadeOut);
            stopped = true;
        }
        Render(block);
        all.insert(all.end(), block.begin(), block.end());
        // The rendered blocks carry the passing of time, so the core does its frame work here with
        // none added.
        Update(0);
    }
    // Trim the silent end of the last buffer.
    size_t frames = all.size() / 2;
    // Both channels must be exactly zero, so a very quiet tail is kept. With 3 frames left it
    // looks at samples 5 and 4; a wholly silent sound shrinks to no frames.
    while (frames > 0 && all[2 * frames - 1] == 0.0f && all[2 * frames - 2] == 0.0f)
        --frames;
    all.resize(frames * 2);
    // The recording's writer: one WAV writer in the engine.
    WavStream out;
    if (!out.Open(file, rate).empty()) return "cannot write \"" + file + "\" (" + out.error() + ")";
    out.Append(all);
    // Success is reported only after closing has given no error either.
    if (const std::string error = out.Close(); !error.empty())
        return "cannot write \"" + file + "\" (" + error + ")";
    return {};
}

// Gives a process-style result, 0 when the file was written and 1 when not. Faults in the banks
// are logged by the loading but do not fail the command by themselves; the rendering decides.
int AudioSystem::RenderSoundCommand(const std::string& bankFolder, const std::string& path,
                                    const std::string& file) {
    AudioSystemOptions options;
    options.output = AudioOutputKind::Manual;
    options.rendering = SampleRendering::OnFirstUse;
    AudioSystem audio(options);
    audio.LoadBanks(bankFolder);
    std::string error = audio.RenderToWav(path, file);
    if (!error.empty()) {
        Log::WarningF("--render-sound: ", error);
        return 1;
    }
    Log::InfoF("Rendered \"", path, "\" to ", file);
    return 0;
}

} // namespace engine
