#pragma once
#include "Code/Units/Skeleton/Behaviour/SkeletonStateMachine.h"

// One swing of "Attack", striking while it plays, then back to running.
class SkeletonAttackState final : public SkeletonStateMachine {
public:
    void OnEnterState() override;
    void OnUpdateState() override;
    void OnExitState() override;
};
