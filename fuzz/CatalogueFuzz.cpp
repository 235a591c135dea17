// SPDX-License-Identifier: GPL-3.0-or-later
// A language's catalogue (a .mo file), read as the game reads one: refused whole or read whole,
// and every text it says it translates is found again.
#include "engine/ui/Catalogue.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::ui::Catalogue catalogue;
    std::string error;
    const bool read = catalogue.Read(std::string(reinterpret_cast<const char*>(data), size), error);
    if (!read && (!catalogue.empty() || error.empty())) __builtin_trap();
    for (std::string_view english : catalogue.Originals()) {
        if (!catalogue.Has(english) || catalogue.Translate(english).empty()) __builtin_trap();
    }
    return 0;
}
