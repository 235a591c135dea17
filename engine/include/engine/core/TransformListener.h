// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

namespace engine {

class GameObject;

// Hears every transform write of a scene (position, rotation, scale, parent), as
// it happens; an engine system that keeps its own copy of poses follows only
// what moved. Added with Scene::AddTransformListener.
class TransformListener {
public:
    // `previousVersion` is the object's own pose version before this write: a
    // listener that noted when it last caught up can tell a first write since then.
    virtual void OnTransformWritten(GameObject& object, uint64_t previousVersion) = 0;

protected:
    ~TransformListener() = default;
};

} // namespace engine
