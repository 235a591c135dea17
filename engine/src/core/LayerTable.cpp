// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/core/LayerTable.h"

#include "engine/core/Log.h"

namespace engine {

// Keeps layer names in a fixed table indexed by layer number, and turns names back into numbers or
// a combined bit mask. GetMask resolves each name through NameToLayer, so both share its exact,
// first-match lookup.
LayerTable::LayerTable() {
    _names[0] = "Default";
}

void LayerTable::SetName(int layer, std::string name) {
    if (layer < 0 || layer >= kCount) {
        Log::WarningF("Layer number ", layer, " is outside 0 to 31; name \"", name, "\" ignored");
        return;
    }
    _names[static_cast<size_t>(layer)] = std::move(name);
}

const std::string& LayerTable::NameOf(int layer) const {
    // Static because a reference is returned: it must outlive the call.
    static const std::string empty;
    if (layer < 0 || layer >= kCount) return empty;
    return _names[static_cast<size_t>(layer)];
}

int LayerTable::NameToLayer(std::string_view name) const {
    // Unnamed slots hold empty strings, so an empty name would otherwise match one of them.
    if (name.empty()) return -1;
    for (int i = 0; i < kCount; ++i) {
        if (_names[static_cast<size_t>(i)] == name) return i;
    }
    return -1;
}

uint32_t LayerTable::GetMask(std::initializer_list<std::string_view> names) const {
    uint32_t mask = 0;
    for (std::string_view n : names) {
        int layer = NameToLayer(n);
        if (layer < 0) {
            Log::WarningF("No layer is named \"", n, "\"");
            continue;
        }
        mask |= MaskOf(layer);
    }
    return mask;
}

} // namespace engine
