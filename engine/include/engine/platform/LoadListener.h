// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/platform/AdvertisingTypes.h"

#include <string>

namespace engine {

// Told whether an advertisement unit could be loaded.
class LoadListener {
public:
    virtual ~LoadListener() = default;
    virtual void OnAdLoaded(const std::string& unit) = 0;
    virtual void OnAdFailedToLoad(const std::string& unit, LoadError error, const std::string& message) = 0;
};

} // namespace engine
