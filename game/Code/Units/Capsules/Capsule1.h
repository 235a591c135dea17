// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/Capsules/AbstractCapsule.h"

// The capsule the displacer is born from.
class Capsule1 final : public AbstractCapsule {};
