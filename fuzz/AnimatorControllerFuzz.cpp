// An animator controller file as the animator library loads it by resource path, with a clip file
// beside it that the controller may name by path; then every state's clip is looked up.
#include "ScratchFolder.h"

#include "engine/anim/AnimatorLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

#include <cstddef>
#include <cstdint>

namespace {

const ScratchFolder& Scratch() {
    static const ScratchFolder scratch("animator-controller");
    return scratch;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStdoutEnabled(false);
    Scratch().Write("Resources/Clips/Walk.json",
                    R"({"name": "Walk", "length": 0.5, "tracks": [{"property": "sprite", "fps": 4,
                        "frames": ["Sprites/Walk1", "Sprites/Walk2"]}]})");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Scratch().Write("Resources/Animators/Fuzz.json", data, size);
    engine::Resources resources;
    resources.SetAssetRoot(Scratch().path().string());
    engine::AnimatorLibrary library(resources);
    if (auto controller = library.Load("Animators/Fuzz")) {
        for (int state = 0; state < static_cast<int>(controller->states().size()); ++state)
            controller->ClipOf(state);
        controller->FindState("Idle");
        controller->ClipOf(controller->defaultState());
    }
    return 0;
}
