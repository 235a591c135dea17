// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Core.h"

#include <string>
#include <vector>

namespace testing_support {

// Pushes "<object>.<hook>" for every hook it receives, so tests can assert the order of callbacks.
class Recorder {
public:
    std::vector<std::string> calls;
    void Add(const engine::GameObject& o, const char* hook) { calls.push_back(o.name() + "." + hook); }
    std::vector<std::string> Only(const std::string& suffix) const {
        std::vector<std::string> out;
        for (const auto& c : calls) {
            if (c.size() >= suffix.size() && c.compare(c.size() - suffix.size(), suffix.size(), suffix) == 0)
                out.push_back(c);
        }
        return out;
    }
};

class Recording : public engine::Component {
public:
    // The order is given at construction: the engine reads it when the component is added.
    explicit Recording(Recorder* r = nullptr, int order = 0) : recorder(r), _order(order) {}
    Recorder* recorder = nullptr;
    int ExecutionOrder() const override { return _order; }

protected:
    void OnCreate() override { Add("create"); }
    void OnEnable() override { Add("enable"); }
    void OnFirstFrame() override { Add("first"); }
    void OnFrame() override { Add("frame"); }
    void OnPhysicsStep() override { Add("physics"); }
    void OnDisable() override { Add("disable"); }
    void OnDestroy() override { Add("destroy"); }
    void Add(const char* hook) {
        if (recorder) recorder->Add(gameObject(), hook);
    }

private:
    int _order;
};

} // namespace testing_support
