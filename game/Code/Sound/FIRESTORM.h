// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Sound/CueComponent.h"

// A burning floor tile's cues: the fire's idle roar while it burns, its flaring up and its dying down.
class FIRESTORM final : public CueComponent {
public:
    void firestorm_Create();
    void firestorm_Close();
    void DescribeMessages(engine::MessageTable& table) override;

protected:
    void OnDestroy() override;
    void OnEnable() override;
    void OnFirstFrame() override;

private:
    engine::EventInstance _idle;
    bool _started = false;
};
