// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Core.h"

// A scene control that turns the world to its apocalypse look, for looking at the skin
// without playing to the end.
class test final : public engine::Component {
public:
    void Test();
    void DescribeMessages(engine::MessageTable& table) override;
};
