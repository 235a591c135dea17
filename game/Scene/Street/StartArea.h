#pragma once
#include "engine/core/Core.h"

#include <vector>

// The street as a run starts on it: a whole screen of authored floor, the first arch close
// ahead of the player, and the start area's decor. The authored pieces carry the pools'
// tags, so they join their pools the first time they scroll off.
class StartArea final {
public:
    // Returns the start decor, which the shop view hides.
    static std::vector<engine::Handle<engine::GameObject>> Build(engine::Scene& scene);
};
