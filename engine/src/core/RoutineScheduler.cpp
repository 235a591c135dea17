// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/core/RoutineScheduler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <exception>

namespace engine {

namespace detail {
double SchedulerTime(RoutineScheduler* s) {
    return s ? s->now() : 0.0;
}
double SchedulerUnscaledTime(RoutineScheduler* s) {
    return s ? s->nowUnscaled() : 0.0;
}
uint64_t SchedulerFrame(RoutineScheduler* s) {
    return s ? s->frame() : 0;
}
} // namespace detail

namespace {
// Routines compare times with a little slack so that waits that are a whole
// number of frames long are not pushed a frame late by rounding.
constexpr double kTimeSlack = 1e-7;

void LogRoutineError(Component* owner, const std::exception_ptr& error) {
    std::string what = "unknown error";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    if (owner) {
        Log::WarningF("Routine of ", owner->gameObject().name(), "/", owner->TypeName(), " failed: ", what);
    } else {
        Log::WarningF("Routine failed: ", what);
    }
}
} // namespace

RoutineScheduler::~RoutineScheduler() {
    for (auto& s : _slots) {
        if (s.handle) s.handle.destroy();
    }
}

double RoutineScheduler::now() const {
    return _time.time();
}
double RoutineScheduler::nowUnscaled() const {
    return _time.unscaledTime();
}
uint64_t RoutineScheduler::frame() const {
    return _time.frameCount();
}

RoutineId RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!routine.valid()) return {};
    Routine::HandleType h = routine.Release();
    h.promise().scheduler = this;
    uint64_t id = _nextId++;
    _slots.push_back({h, &owner, id, false, false});
    Resume(_slots.size() - 1);
    if (_depth == 0) Compact();
    return RoutineId{id};
}

Routine::HandleType RoutineScheduler::Innermost(Routine::HandleType h) {
    while (h.promise().child)
        h = h.promise().child;
    return h;
}

void RoutineScheduler::Resume(size_t index) {
    Routine::HandleType h = _slots[index].handle;
    _slots[index].running = true;
    // Resuming the innermost routine runs on through every outer one that its end hands over to.
    Routine::HandleType waiting = Innermost(h);
    waiting.promise().wait = RoutineWait::None;
    ++_depth;
    waiting.resume();
    --_depth;
    Slot& slot = _slots[index]; // the vector may have grown while the routine ran
    slot.running = false;
    if (h.done()) {
        if (h.promise().error && !slot.cancelled) LogRoutineError(slot.owner, h.promise().error);
        slot.cancelled = true;
    }
}

void RoutineScheduler::Stop(RoutineId id) {
    for (auto& s : _slots) {
        if (s.id == id.value) s.cancelled = true;
    }
}

void RoutineScheduler::StopAllOf(const Component& owner) {
    for (auto& s : _slots) {
        if (s.owner == &owner) s.cancelled = true;
    }
    if (_depth == 0) Compact();
}

void RoutineScheduler::StopAll() {
    for (auto& s : _slots)
        s.cancelled = true;
    if (_depth == 0) Compact();
}

void RoutineScheduler::StopAllOfDestroyed() {
    for (auto& s : _slots) {
        if (s.owner->IsDestroyed()) s.cancelled = true;
    }
    if (_depth == 0) Compact();
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
    for (const auto& s : _slots) {
        if (s.id == id.value) return !s.cancelled;
    }
    return false;
}

size_t RoutineScheduler::runningCount() const {
    size_t n = 0;
    for (const auto& s : _slots)
        n += s.cancelled ? 0 : 1;
    return n;
}

void RoutineScheduler::ResumeTimed() {
    const size_t count = _slots.size();
    const double t = now();
    const double unscaled = nowUnscaled();
    const uint64_t f = frame();
    // Conditions are game code and may start or stop routines: the list must not be
    // compacted under this loop, and slots are read by index after each check.
    ++_depth;
    for (size_t i = 0; i < count; ++i) {
        if (_slots[i].cancelled || _slots[i].running) continue;
        auto& p = Innermost(_slots[i].handle).promise();
        bool ready = false;
        switch (p.wait) {
        case RoutineWait::Seconds:
            ready = f > p.waitFrame && t + kTimeSlack >= p.resumeAt;
            break;
        case RoutineWait::UnscaledSeconds:
            ready = f > p.waitFrame && unscaled + kTimeSlack >= p.resumeAt;
            break;
        case RoutineWait::NextFrame:
            ready = f > p.waitFrame;
            break;
        case RoutineWait::Condition:
            try {
                ready = p.condition(p.conditionState);
            } catch (...) {
                LogRoutineError(_slots[i].owner, std::current_exception());
                _slots[i].cancelled = true;
            }
            break;
        default:
            break;
        }
        if (ready && !_slots[i].cancelled) Resume(i);
    }
    --_depth;
    Compact();
}

void RoutineScheduler::ResumeEndOfFrame() {
    // Each routine is visited once: one that waits for the end of the frame again
    // from inside this step, or one started here, waits for the next frame's end.
    const size_t count = _slots.size();
    for (size_t i = 0; i < count; ++i) {
        Slot& s = _slots[i];
        if (s.cancelled || s.running) continue;
        if (Innermost(s.handle).promise().wait != RoutineWait::EndOfFrame) continue;
        Resume(i);
    }
    Compact();
}

void RoutineScheduler::Compact() {
    size_t out = 0;
    for (size_t i = 0; i < _slots.size(); ++i) {
        if (_slots[i].cancelled && !_slots[i].running) {
            _slots[i].handle.destroy();
            continue;
        }
        if (out != i) _slots[out] = _slots[i];
        ++out;
    }
    _slots.resize(out);
}

} // namespace engine
