// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Core.h"

#include <string>

// Names the message a control sends by name to its target, next to the binding itself, so the
// screens' bindings can be read back and checked against what their targets take.
class BoundMessage final : public engine::Component {
public:
    engine::Handle<engine::GameObject> target;
    std::string message;
};
