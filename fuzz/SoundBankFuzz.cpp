// SPDX-License-Identifier: GPL-3.0-or-later
// A sound bank's text as the audio system reads every bank file: through the bank loader, which
// checks each field and leaves a faulty bank out whole.
#include "audio/BankRegistry.h"
#include "audio/SoundBankLoader.h"

#include "engine/core/Log.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStdoutEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::BankRegistry registry;
    engine::SoundBankLoader loader(registry);
    const std::string text(reinterpret_cast<const char*>(data), size);
    loader.Load({engine::BankSource{"Sounds/Fuzz.bank.json", text}});
    // The same bank again: its names are now taken, which the loader must refuse, not double.
    loader.Load({engine::BankSource{"Sounds/Again.bank.json", text}});
    return 0;
}
