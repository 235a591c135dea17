// An animation clip file as the animator library reads a clip a controller names by path.
#include "ScratchFolder.h"

#include "engine/anim/AnimatorLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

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
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Scratch().Write("Resources/Clips/Fuzz.json", data, size);
    engine::Resources resources;
    resources.SetAssetRoot(Scratch().path().string());
    engine::AnimatorLibrary library(resources);
    if (auto controller = library.Load("Animators/UsesClip"))
        for (const engine::AnimationClip& clip : controller->clips())
            if (!(clip.length() >= engine::AnimationClip::kMinLength)) __builtin_trap();
    return 0;
}
