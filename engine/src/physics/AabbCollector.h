// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <vector>

#include <box2d/b2_world_callbacks.h>

namespace engine {

// Gathers the fixtures whose bounds meet a query box, into a buffer kept between queries.
class AabbCollector final : public b2QueryCallback {
public:
    AabbCollector() { fixtures.reserve(256); }
    bool ReportFixture(b2Fixture* fixture) override {
        fixtures.push_back(fixture);
        return true;
    }
    std::vector<b2Fixture*> fixtures;
};

} // namespace engine
