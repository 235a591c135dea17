#pragma once
#include "Code/Units/Cyborg/Behaviour/CyborgStateMachine.h"

// Asleep: it waits for the arch's wake-up (the controller turns it and strikes meanwhile).
class CyborgStateIdle final : public CyborgStateMachine {};
