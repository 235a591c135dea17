// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/platform/AdvertisingTypes.h"
#include "engine/platform/InitializationListener.h"
#include "engine/platform/LoadListener.h"
#include "engine/platform/ShowListener.h"

#include <functional>
#include <string>

namespace engine {

// The platform's advertisements: start the service, load a unit, show it, and a banner. Replies
// come later, through the listeners and callbacks. A listener must be a scene object (a
// component): a service keeps it by handle, so a listener destroyed before its reply is never
// called and the reply is dropped.
class AdvertisingService {
public:
    using BannerLoaded = std::function<void()>;
    using BannerError = std::function<void(const std::string& message)>;
    using BannerEvent = std::function<void()>;

    virtual ~AdvertisingService() = default;

    virtual void Initialize(const std::string& gameId, bool testMode, InitializationListener* listener) = 0;
    virtual void Load(const std::string& unit, LoadListener* listener) = 0;
    virtual void Show(const std::string& unit, ShowListener* listener) = 0;

    virtual void BannerSetPosition(BannerPosition position) = 0;
    virtual void BannerLoad(const std::string& unit, BannerLoaded loaded, BannerError error) = 0;
    virtual void BannerShow(const std::string& unit, BannerEvent clicked, BannerEvent shown,
                            BannerEvent hidden) = 0;
    virtual void BannerHide() = 0;
};

} // namespace engine
