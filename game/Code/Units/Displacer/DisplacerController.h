#pragma once
#include "Code/Abstractions/AbstractUnit.h"

// The arena's displacer. So far only what the arena refers to; its states come with it.
class DisplacerController : public AbstractUnit {};
