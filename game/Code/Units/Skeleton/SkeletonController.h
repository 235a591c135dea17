#pragma once
#include "Code/Abstractions/AbstractUnit.h"

// The arena's skeleton. So far only what the arena refers to; its states come with it.
class SkeletonController : public AbstractUnit {};
