#pragma once
#include "Code/Utilits/PatternState.h"

// The skeleton's first state once born. So far only what the arena refers to; the skeleton's
// states come with it.
class SkeletonIdleState : public StateMachine {
public:
    void OnEnterState() override {}
    void OnUpdateState() override {}
    void OnExitState() override {}
};
