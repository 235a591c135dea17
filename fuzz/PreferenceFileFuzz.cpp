// SPDX-License-Identifier: GPL-3.0-or-later
// The preference file as the store reads it at start: any bytes at the path, then the typed reads
// the settings make (clamped into their ranges) and a save that must keep or set the file aside.
#include "ScratchFolder.h"

#include "engine/core/Log.h"
#include "engine/platform/PreferenceStore.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStdoutEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const ScratchFolder scratch("preferences");
    scratch.Write("prefs.json", data, size);
    {
        engine::PreferenceStore store((scratch.path() / "prefs.json").string());
        store.GetInt("CoinsValue", 0, 0, 1'000'000);
        store.GetFloat("Volume", 1.0f, 0.0f, 1.0f);
        store.GetString("Name");
        store.GetInt("Name");
        if (store.HasKey("Volume")) store.SetFloat("Volume", 0.5f);
        store.Save();
        store.Reload();
    }
    // The store moves a damaged file aside under a dated name; the next input starts clean.
    scratch.Empty();
    return 0;
}
