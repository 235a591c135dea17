// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Core.h"

// The succub's template, as the "Succubs" pool copies it.
class SuccubPrefab final {
public:
    SuccubPrefab() = delete;
    static engine::Factory Template();
};
