// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/render/ScreenQuad.h"

#include <vector>

namespace engine {

// The screen quads of one drawn frame. Its storage is kept from frame to
// frame, so submitting allocates nothing once the list has grown to size.
class ScreenDrawList {
public:
    void Add(const ScreenQuad& quad) { _items.push_back(quad); }
    void Clear() { _items.clear(); }
    const std::vector<ScreenQuad>& items() const { return _items; }
    size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }

private:
    std::vector<ScreenQuad> _items;
};

} // namespace engine
