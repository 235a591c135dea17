// SPDX-License-Identifier: GPL-3.0-or-later
// A dialog file's text as the game reads it; a damaged one gives a dialog that says nothing.
#include "Code/ScripteblObject/Dialog.h"

#include "engine/core/Log.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStdoutEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto dialog =
        Dialog::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "Dialogs/Fuzz");
    if (!dialog) __builtin_trap();
    return 0;
}
