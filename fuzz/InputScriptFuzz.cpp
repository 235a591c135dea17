// SPDX-License-Identifier: GPL-3.0-or-later
// An input script (the --input file) as the replay reads it; every entry it keeps must be in
// frame order, as the replay plays them.
#include "engine/core/Log.h"
#include "engine/platform/InputScript.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStdoutEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const engine::InputScript script =
        engine::InputScript::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.txt");
    uint64_t frame = 0;
    for (const engine::InputScript::Entry& entry : script.entries()) {
        if (entry.frame < frame || entry.frame < 1) __builtin_trap();
        frame = entry.frame;
    }
    return 0;
}
