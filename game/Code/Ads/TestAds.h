// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Core.h"

class InterstitialAd;

// Holds the resurrection advertisement for a scene control; it does nothing with it.
class TestAds final : public engine::Component {
public:
    engine::Handle<InterstitialAd> ad;
};
