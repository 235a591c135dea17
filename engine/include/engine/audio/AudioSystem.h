// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOperation.h"
#include "engine/audio/AudioSystemOptions.h"
#include "engine/audio/Bus.h"
#include "engine/audio/EventInstance.h"
#include "engine/audio/Vca.h"
#include "engine/core/EngineSystem.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioCore;
class AudioListener;

// The audio event engine as the engine's frame sees it: sound banks, event
// instances, buses, VCAs and snapshots, engine audio sources, and the output.
// Every call is made on the main thread; the mixer runs on the output's thread.
class AudioSystem final : public EngineSystem {
public:
    explicit AudioSystem(const AudioSystemOptions& options = {});
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // Loads every bank file ("*.json") of the folder. A bank with an error is
    // left out with a warning naming its file and field; the others still load.
    // Returns the errors.
    std::vector<std::string> LoadBanks(const std::string& folder);
    // One bank file; the error, or empty on success.
    std::string LoadBankFile(const std::string& path);
    // A bank from text; `name` stands for the file in errors.
    std::string LoadBankText(const std::string& name, const std::string& json);

    // A new, stopped instance of the event or snapshot at the path. An unknown
    // path gives an empty handle and one warning naming it.
    EventInstance CreateInstance(std::string_view path);
    Bus GetBus(std::string_view path);
    Vca GetVca(std::string_view path);
    AudioClip GetClip(std::string_view path);
    bool HasEvent(std::string_view path) const;
    bool HasSnapshot(std::string_view path) const;
    std::vector<std::string> EventPaths() const;

    // Focus loss: the mixer stops where it is and goes on from there when resumed.
    void Suspend(bool suspended);
    bool suspended() const;

    // Main-thread bookkeeping: finished instances, positions against the
    // listener, and (null output) mixing the elapsed time. The frame calls it at
    // its end with the engine's unscaled frame time.
    void Update(float deltaTime);
    // Mixes interleaved stereo frames now. Only with the manual output.
    void Render(std::span<float> interleavedStereo);
    int sampleRate() const;
    // Why the run's sound cannot be written to the file the options asked for; empty when it can.
    const std::string& recordError() const;
    // Completes the recording the options asked for, once no more is to be mixed. Returns false
    // when the file is not whole (a write failed during the run, or at its close); true when it is,
    // or when no recording was asked for.
    bool FinishRecording();
    AudioOutputKind outputKind() const;

    // Renders an event ("path" or "path?Parameter=value") or a clip to a 16-bit
    // stereo WAV file. A loop plays for a few passes and then fades out.
    // Returns an empty string, or what went wrong.
    std::string RenderToWav(std::string_view path, const std::string& file);
    // Loads the banks of the folder and renders one sound to a file: the
    // `--render-sound` command. Returns the process exit code.
    static int RenderSoundCommand(const std::string& bankFolder, const std::string& path,
                                  const std::string& file);

    // Recording of requests, for tests.
    void SetRecording(bool on);
    const std::vector<AudioOperation>& recorded() const;
    void ClearRecorded();

    // Instances alive now (all kinds), for tests and diagnostics.
    int liveInstanceCount() const;
    // Sounds whose samples the background synthesis has still to make (0 unless it is used).
    size_t soundsToSynthesise() const;
    // Waits until the background synthesis has made every sound, starting it if it has not started.
    void FinishSynthesis();
    // Bytes of samples the loaded sounds hold now: 16-bit, two bytes a frame of every sound made
    // (the background synthesis adds to it as it goes; headless runs hold none).
    size_t sampleBytes() const;

    // Used by AudioListener and AudioSource.
    void AddListener(AudioListener& listener);
    void RemoveListener(AudioListener& listener);
    EventInstance CreateClipInstance(const AudioClip& clip, std::string_view busPath, bool loop);

    void OnSceneUnloading(Scene&) override;
    void OnEndOfFrame() override;

private:
    std::shared_ptr<AudioCore> _core;
};

} // namespace engine
