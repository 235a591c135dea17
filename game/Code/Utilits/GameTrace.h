// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Core.h"

// The story of a run, for reading a scenario: with the trace on, every state change of every
// unit, every blow and its kind, every reward, pool take and return and every portal step is
// one log line with the frame number. Off by default; off, nothing is built.
class GameTrace final {
public:
    GameTrace() = delete;

    static bool& enabled() {
        static bool on = false;
        return on;
    }
    template <class... Parts> static void Line(const Parts&... parts) {
        if (!enabled()) return;
        const engine::Engine* e = engine::Engine::Current();
        engine::Log::InfoF("game ", e ? e->time().frameCount() : 0, ": ", parts...);
    }
};
