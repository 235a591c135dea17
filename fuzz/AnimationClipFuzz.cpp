// SPDX-License-Identifier: GPL-3.0-or-later
// An animation clip file as the engine's animator library reads a clip a controller names by path,
// loading the sprites it keys.
#include "ScratchFolder.h"

#include "engine/anim/AnimatorLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <cstddef>
#include <cstdint>

namespace {

const ScratchFolder& Scratch() {
    static const ScratchFolder scratch("animation-clip");
    return scratch;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStdoutEnabled(false);
    Scratch().Write("Resources/Animators/UsesClip.json",
                    R"({"defaultState": "Play", "clips": ["Clips/Fuzz"],
                        "states": [{"name": "Play", "clip": "Fuzz"}]})");
    Scratch().Write("Resources/Sprites/A.svg", R"(<svg width="20" height="40"><g/></svg>)");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Scratch().Write("Resources/Clips/Fuzz.json", data, size);
    // An engine of its own for each input: the library reads every file once and keeps it.
    engine::Engine engine;
    engine.resources().SetAssetRoot(Scratch().path().string());
    if (auto controller = engine::AnimatorLibrary::Of(engine).Load("Animators/UsesClip"))
        for (const engine::AnimationClip& clip : controller->clips())
            if (!(clip.length() >= engine::AnimationClip::kMinLength)) __builtin_trap();
    return 0;
}
