// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/Capsules/AbstractCapsule.h"

// The capsule the skeleton is born from.
class Capsule2 final : public AbstractCapsule {};
