// SPDX-License-Identifier: GPL-3.0-or-later
// An animator controller file as a scene loads it, through the engine's animator library, which
// also loads the sprites its clips key; a clip file and two pictures lie beside it to be named.
// Then every state's clip is looked up.
#include "ScratchFolder.h"

#include "engine/anim/AnimatorLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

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
    Scratch().Write("Resources/Sprites/Walk1.svg",
                    R"(<svg width="20" height="40" data-pivot="0.5 0"><g/></svg>)");
    Scratch().Write("Resources/Sprites/Walk2.svg", R"(<svg width="20" height="40"><g>)");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Scratch().Write("Resources/Animators/Fuzz.json", data, size);
    // An engine of its own for each input: the library reads every file once and keeps it.
    engine::Engine engine;
    engine.resources().SetAssetRoot(Scratch().path().string());
    if (auto controller = engine::AnimatorLibrary::Of(engine).Load("Animators/Fuzz")) {
        for (int state = 0; state < static_cast<int>(controller->states().size()); ++state)
            controller->ClipOf(state);
        controller->FindState("Idle");
        controller->ClipOf(controller->defaultState());
    }
    return 0;
}
