// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Routine.h"

#include <cstdint>
#include <vector>

namespace engine {

class Component;
class Time;

// Keeps the running routines of a scene and resumes them at their moments of the frame.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time) : _time(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineId Start(Component& owner, Routine routine);
    void Stop(RoutineId id);
    void StopAllOf(const Component& owner);
    // Frame step 4: routines waiting for seconds, the next frame or a condition.
    void ResumeTimed();
    // Frame step 6: routines waiting for the end of the frame.
    void ResumeEndOfFrame();
    void StopAll();
    // Ends the routines whose owner is marked destroyed (before the owners' memory goes).
    void StopAllOfDestroyed();
    size_t runningCount() const;
    bool IsRunning(RoutineId id) const;

    double now() const;
    double nowUnscaled() const;
    uint64_t frame() const;

private:
    struct Slot {
        Routine::HandleType handle;
        Component* owner;
        uint64_t id;
        bool cancelled;
        bool running;
    };
    void Resume(size_t index);
    // The routine a started one is waiting in: itself, or the innermost routine it awaits.
    static Routine::HandleType Innermost(Routine::HandleType h);
    void Compact();

    const Time& _time;
    std::vector<Slot> _slots;
    uint64_t _nextId = 1;
    bool _inEndOfFrame = false;
    int _depth = 0;
};

} // namespace engine
