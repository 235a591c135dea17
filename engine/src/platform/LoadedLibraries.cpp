// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LoadedLibraries.h"

#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>

namespace engine {

bool LoadedLibraries::LeakChecked() {
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#else
    return false;
#endif
#else
    return false;
#endif
}

int LoadedLibraries::KeepUntilExit() {
    // Names first: opening from inside the walk would take the loader's lock while it is held.
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            if (info->dlpi_name && info->dlpi_name[0] != '\0')
                static_cast<std::vector<std::string>*>(data)->emplace_back(info->dlpi_name);
            return 0;
        },
        &names);
    int kept = 0;
    for (const std::string& name : names) {
        // An extra reference that is never given back, on a library marked never to be unloaded:
        // RTLD_NOLOAD only finds what is mapped already (the vDSO has no file, and is skipped).
        if (dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE)) ++kept;
    }
    return kept;
}

} // namespace engine
