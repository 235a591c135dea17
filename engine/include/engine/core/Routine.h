// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

class RoutineScheduler;

enum class RoutineWait { None, Seconds, UnscaledSeconds, NextFrame, EndOfFrame, Condition };

// A timed routine: a C++20 coroutine owned by a component. Write one as a
// member function returning Routine and start it with Component::StartRoutine;
// it runs at once up to its first wait. A routine may co_await another routine:
// the inner one runs at once up to its first wait, the outer resumes as soon as
// the inner finishes (an error of the inner one goes on in the outer), and
// ending the owner ends both.
class Routine {
public:
    struct promise_type {
        RoutineScheduler* scheduler = nullptr;
        RoutineWait wait = RoutineWait::None;
        double resumeAt = 0;
        uint64_t waitFrame = 0;
        bool (*condition)(void*) = nullptr;
        void* conditionState = nullptr;
        std::exception_ptr error;
        // The routine awaiting this one, and the one this one awaits: the scheduler
        // keeps only the outermost and resumes the innermost.
        std::coroutine_handle<promise_type> parent;
        std::coroutine_handle<promise_type> child;

        // A finished inner routine hands over to the routine awaiting it at once.
        struct FinalAwaiter {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) const noexcept {
                std::coroutine_handle<promise_type> awaiting = h.promise().parent;
                if (!awaiting) return std::noop_coroutine();
                awaiting.promise().child = {};
                return awaiting;
            }
            void await_resume() const noexcept {}
        };

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using HandleType = std::coroutine_handle<promise_type>;

    // Awaiting a routine runs it inside the awaiting one. The awaited Routine object
    // lives in the outer routine's frame until the await is over, so the inner frame
    // goes with the outer one whichever ends it.
    struct Awaiter {
        HandleType inner;
        bool await_ready() const noexcept { return !inner || inner.done(); }
        HandleType await_suspend(HandleType outer) const noexcept {
            inner.promise().scheduler = outer.promise().scheduler;
            inner.promise().parent = outer;
            outer.promise().child = inner;
            return inner;
        }
        void await_resume() const {
            if (inner && inner.promise().error) std::rethrow_exception(inner.promise().error);
        }
    };
    Awaiter operator co_await() const noexcept { return Awaiter{_handle}; }

    Routine() = default;
    explicit Routine(HandleType h) : _handle(h) {}
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool valid() const { return static_cast<bool>(_handle); }
    HandleType Release() { return std::exchange(_handle, {}); }

private:
    void Reset() {
        if (_handle) _handle.destroy();
        _handle = {};
    }
    HandleType _handle;
};

// Identifies a started routine, for stopping it.
struct RoutineId {
    uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const RoutineId&) const = default;
};

namespace detail {
double SchedulerTime(RoutineScheduler* s);
double SchedulerUnscaledTime(RoutineScheduler* s);
uint64_t SchedulerFrame(RoutineScheduler* s);
} // namespace detail

// Waits this many seconds of scaled frame time; resumes in the frame in which they have
// elapsed (never in the frame that started the wait).
struct WaitSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::HandleType h) const noexcept {
        auto& p = h.promise();
        p.wait = RoutineWait::Seconds;
        p.resumeAt = detail::SchedulerTime(p.scheduler) + seconds;
        p.waitFrame = detail::SchedulerFrame(p.scheduler);
    }
    void await_resume() const noexcept {}
};

// The same in unscaled time (real frame time): it runs on while the time scale is 0,
// for what must move while the game's clock stands still (fades).
struct WaitUnscaledSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::HandleType h) const noexcept {
        auto& p = h.promise();
        p.wait = RoutineWait::UnscaledSeconds;
        p.resumeAt = detail::SchedulerUnscaledTime(p.scheduler) + seconds;
        p.waitFrame = detail::SchedulerFrame(p.scheduler);
    }
    void await_resume() const noexcept {}
};

// Resumes in the timed-routine step of the next frame.
struct WaitNextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::HandleType h) const noexcept {
        auto& p = h.promise();
        p.wait = RoutineWait::NextFrame;
        p.waitFrame = detail::SchedulerFrame(p.scheduler);
    }
    void await_resume() const noexcept {}
};

// Resumes at the end of this frame, or of the next one when this frame's end is already running.
struct WaitEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::HandleType h) const noexcept { h.promise().wait = RoutineWait::EndOfFrame; }
    void await_resume() const noexcept {}
};

// Resumes in the timed-routine step of the first frame in which the predicate holds.
// The predicate lives in the suspended routine's frame, so waiting allocates nothing.
// It is only ever checked there, also when it holds already: the code that started
// the routine never sees the rest of it run.
template <class Predicate> struct WaitUntil {
    Predicate predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::HandleType h) {
        auto& p = h.promise();
        p.wait = RoutineWait::Condition;
        p.condition = [](void* state) { return (*static_cast<Predicate*>(state))(); };
        p.conditionState = &predicate;
    }
    void await_resume() const noexcept {}
};
template <class Predicate> WaitUntil(Predicate) -> WaitUntil<Predicate>;

} // namespace engine
