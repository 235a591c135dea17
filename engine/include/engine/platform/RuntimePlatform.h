// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace engine {

enum class RuntimePlatform { Desktop, Android, IPhone };

// The platform this build runs on, for data that differs per platform (advertisement units).
constexpr RuntimePlatform CurrentPlatform() {
#if defined(__APPLE__) && TARGET_OS_IPHONE
    return RuntimePlatform::IPhone;
#elif defined(__ANDROID__)
    return RuntimePlatform::Android;
#else
    return RuntimePlatform::Desktop;
#endif
}

} // namespace engine
