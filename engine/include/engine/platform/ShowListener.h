// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/platform/AdvertisingTypes.h"

#include <string>

namespace engine {

// Told what became of an advertisement asked to show.
class ShowListener {
public:
    virtual ~ShowListener() = default;
    virtual void OnShowStart(const std::string& unit) = 0;
    virtual void OnShowClick(const std::string& unit) = 0;
    virtual void OnShowComplete(const std::string& unit, ShowCompletionState state) = 0;
    virtual void OnShowFailed(const std::string& unit, ShowError error, const std::string& message) = 0;
};

} // namespace engine
