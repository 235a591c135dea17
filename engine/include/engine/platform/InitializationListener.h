// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/platform/AdvertisingTypes.h"

#include <string>

namespace engine {

// Told how starting the advertising service went.
class InitializationListener {
public:
    virtual ~InitializationListener() = default;
    virtual void OnInitializationComplete() = 0;
    virtual void OnInitializationFailed(InitializationError error, const std::string& message) = 0;
};

} // namespace engine
