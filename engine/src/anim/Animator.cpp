// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/anim/Animator.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/AnimatorLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// A huge frame on a tiny looping clip fires the events of at most this many passes.
constexpr long long kMaxPassesPerFrame = 10000;
// The same bound for a cycle of follow-ups (states handing over to each other);
// only beyond it is the rest of a frame's time cut short.
constexpr long long kMaxFollowUpsPerFrame = kMaxPassesPerFrame;
} // namespace

// Leaves the system's list so that a later pass does not reach a dead animator. The system nulls
// _system when it goes first.
Animator::~Animator() {
    if (_system) _system->Unregister(*this);
}

void Animator::OnEnable() {
    if (!_system) _system = engine().GetSystem<AnimationSystem>();
    if (_system) _system->Register(*this);
    // Coming back to life starts over from the default state.
    EnterState(_controller ? _controller->defaultState() : -1, 0);
}

// May run in the middle of the system's pass, when a clip or an event handler switches this object
// off; Unregister then leaves a hole instead of shifting the list.
void Animator::OnDisable() {
    if (_system) _system->Unregister(*this);
}

// Replaces the controller and starts its default state, or state -1 for null. EnterState raises
// _serial, which tells an Advance, Sample or Apply still on the stack that the bindings it was
// using are gone.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    _bindings.clear();
    // Every clip's bindings get their room now: a clip first played in the middle of a run
    // would otherwise allocate on that frame.
    if (_controller) {
        _bindings.resize(_controller->clips().size());
        for (size_t i = 0; i < _bindings.size(); ++i)
            _bindings[i].assign(_controller->clips()[i].tracks().size(), Binding{});
    }
    _warnedEmpty = false;
    EnterState(_controller ? _controller->defaultState() : -1, 0);
}

void Animator::LoadController(std::string_view resourcePath) {
    SetController(AnimatorLibrary::Of(engine()).Load(resourcePath));
}

// Returns true on the first call since the controller was set. With a controller, the log line
// must also pass that controller's own FirstWarning check.
bool Animator::WarnEmptyOnce() {
    if (_warnedEmpty) return false;
    _warnedEmpty = true;
    if (_controller) {
        if (_controller->FirstWarning("empty"))
            Log::WarningF("Animator controller \"", _controller->name(), "\" on ", gameObject().name(),
                          " has no states; nothing plays");
    } else {
        Log::WarningF("The animator of ", gameObject().name(), " has no controller; nothing plays");
    }
    return true;
}

// Turns a name into a state index, or logs and returns -1; both Play forms then leave the current
// state running.
int Animator::ResolveState(std::string_view state) {
    if (!_controller || _controller->empty()) {
        WarnEmptyOnce();
        return -1;
    }
    const int index = _controller->FindState(state);
    if (index < 0) _controller->WarnMissingState(state, gameObject().name());
    return index;
}

// Asking for the state already playing does not restart it, unlike the form with a start time,
// which enters the state again.
void Animator::Play(std::string_view state) {
    const int index = ResolveState(state);
    if (index < 0) return;
    if (index == _state) return; // already playing: it goes on
    EnterState(index, 0);
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    if (layer != 0 && layer != -1 && !_warnedLayer) {
        _warnedLayer = true;
        Log::WarningF("The animator of ", gameObject().name(), " has only layer 0; layer ", layer,
                      " plays there");
    }
    // A start time that is not finite counts as none given, so the plain Play decides, including
    // its rule of not restarting the current state.
    if (!std::isfinite(normalizedTime)) {
        Play(state);
        return;
    }
    const int index = ResolveState(state);
    if (index < 0) return;
    // Turns the fraction into seconds: 0.5 of a 2-second clip starts at 1 s. Negative values start
    // at 0; values above 1 are kept, to be wrapped or held at the end when sampled.
    EnterState(index, static_cast<double>(std::max(normalizedTime, 0.0f)) * StateLength(index));
}

// The one way into a state. _serial goes up even when the same state is entered again, so code
// that calls out to handlers or components can compare it before and after to see whether playback
// changed underneath it.
void Animator::EnterState(int state, double time) {
    _state = state;
    _time = std::max(time, 0.0);
    ++_serial;
    // The new clip writes every property it keys on its first sample.
    if (const AnimationClip* clip = _controller ? _controller->ClipOf(state) : nullptr) {
        // ClipOf points into the controller's own clip array, so the distance from its start is
        // the clip's index, and _bindings is laid out by that index.
        size_t index = static_cast<size_t>(clip - _controller->clips().data());
        if (index < _bindings.size()) {
            for (Binding& b : _bindings[index])
                b.applied = false;
        }
    }
}

// A state without a clip counts as 1 second long. That gives normalizedTime a divisor and lets
// such a state hand over to its follow-up after a second.
float Animator::StateLength(int state) const {
    const AnimationClip* clip = _controller ? _controller->ClipOf(state) : nullptr;
    return clip ? clip->length() : 1.0f;
}

// The layer argument is ignored. A state with a follow-up reports loop as false whatever its own
// flag says, matching how Advance plays it.
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const {
    AnimatorStateInfo info;
    info.name = currentStateName();
    info.length = StateLength(_state);
    info.normalizedTime = normalizedTime();
    if (_controller && _state >= 0 && _state < static_cast<int>(_controller->states().size())) {
        const AnimatorState& s = _controller->states()[static_cast<size_t>(_state)];
        info.speed = s.speed;
        info.loop = s.loop && s.nextIndex < 0;
    }
    return info;
}

// Keeps counting past 1: 3 s into a 2-second clip gives 1.5, looping or not.
float Animator::normalizedTime() const {
    return static_cast<float>(_time / StateLength(_state));
}

std::string_view Animator::currentStateName() const {
    if (!_controller || _state < 0 || _state >= static_cast<int>(_controller->states().size())) return {};
    return _controller->states()[static_cast<size_t>(_state)].name;
}

std::string_view Animator::currentClipName() const {
    const AnimationClip* clip = _controller ? _controller->ClipOf(_state) : nullptr;
    return clip ? std::string_view(clip->name()) : std::string_view{};
}

std::span<const AnimationClip> Animator::clips() const {
    return _controller ? _controller->clips() : std::span<const AnimationClip>{};
}

// Forgets the cached targets, dead marks included, so the next sample searches again for objects
// and components that were not found before.
void Animator::Rebind() {
    for (auto& list : _bindings) {
        for (Binding& b : list)
            b = Binding{};
    }
}

// Moves the clock on by one frame, fires the events passed on the way and writes the pose.
// Handlers and property writes can play another state, swap the controller or disable this object,
// so the checks after each such call decide whether to go on.
void Animator::Advance(float deltaTime) {
    if (IsDestroyed() || !isActiveAndEnabled()) return;
    double step = static_cast<double>(deltaTime) * static_cast<double>(speed);
    // A negative or non-finite step counts as zero, so the clock does not run backwards.
    if (!std::isfinite(step) || step < 0) step = 0;
    if (!_controller || _controller->empty() || _state < 0) {
        // Nothing to play, but the clock runs, so waits on "played through" end.
        _time += step;
        return;
    }
    // An event may replace the controller; the old one (and the event being handed
    // round the object's components) must live until this advance is over.
    const std::shared_ptr<const AnimatorController> keepAlive = _controller;
    // Each turn either spends the rest of the frame in the current state and returns, or plays
    // that state to its end and goes round again in its follow-up.
    for (long long followUps = 0;; ++followUps) {
        const AnimatorState& st = _controller->states()[static_cast<size_t>(_state)];
        const AnimationClip* clip = _controller->ClipOf(_state);
        const double length = StateLength(_state);
        const double rate = st.speed;
        const double from = _time;
        const double to = from + step * rate;
        // Taken before anything calls out; a different value later means that another state was
        // entered in between.
        const uint64_t serial = _serial;
        // Example: length 1, from 0.9, step 0.3 and speed 2 give to = 1.5. The state overshoots by
        // 0.5 of its own time, which is 0.25 s of frame time, and the follow-up starts at 0 with
        // that step. A speed of 0 stays out of here, which also protects the division by rate.
        if (st.nextIndex >= 0 && rate > 0 && to >= length && followUps < kMaxFollowUpsPerFrame) {
            // The pass ends inside this frame: finish it, then go on in the follow-up with the time left.
            _time = length;
            // False means a handler changed playback, so the rest of this frame's step is dropped.
            // If a new state was entered, it is sampled at once, so that the frame does not end on
            // the old pose.
            if (clip && !FireEvents(*clip, from, length, false)) {
                if (isActiveAndEnabled() && _serial != serial) Sample(_state, _time);
                return;
            }
            // Writes the end pose before handing over, because properties the follow-up does not
            // key keep these values.
            Sample(_state, length);
            if (IsDestroyed() || !isActiveAndEnabled() || _serial != serial) return;
            // Started past its end (a play from a late time): only this frame's time carries over.
            step = std::min((to - length) / rate, step);
            EnterState(st.nextIndex, 0);
            // No time is left, but the follow-up's first pose still belongs to this frame.
            if (step <= 0) {
                Sample(_state, 0);
                return;
            }
            continue;
        }
        // Set before the events fire, so a handler that asks for normalizedTime sees where this
        // frame ends.
        _time = to;
        // With no movement no events are due, so a paused animator does not fire the same event
        // each frame. The pose is still sampled.
        if (clip && to > from && !FireEvents(*clip, from, to, st.loop && st.nextIndex < 0)) {
            if (isActiveAndEnabled() && _serial != serial) Sample(_state, _time);
            return;
        }
        Sample(_state, _time);
        return;
    }
}

bool Animator::FireEvents(const AnimationClip& clip, double from, double to, bool loop) {
    const auto& events = clip.events();
    if (events.empty()) return true;
    const double length = clip.length();
    const uint64_t serial = _serial;
    auto fire = [&](const AnimationEvent& e) {
        gameObject().SendMessage(e.function, e.argument);
        return _serial == serial && !IsDestroyed() && isActiveAndEnabled();
    };
    if (!loop) {
        const double hi = std::min(to, length);
        // An event at or after the clip's end cannot fall in the half-open range, so it fires on
        // the frame that crosses the end: with length 1, going from 0.9 to 1.2 fires one at 1.0,
        // and the next frame, starting at 1.2, does not.
        const bool endsNow = from < length && to >= length;
        for (const AnimationEvent& e : events) {
            const double t = e.time;
            const bool due = t < length ? (t >= from && t < hi) : endsNow;
            if (due && !fire(e)) return false;
        }
        return true;
    }
    // Passes are whole runs of the clip since time 0. With length 1, going from 0.8 to 2.3 covers
    // passes 0 to 2, with the windows 0.8 to 1, 0 to 1 and 0 to 0.3.
    long long first = static_cast<long long>(std::floor(from / length));
    const long long last = static_cast<long long>(std::floor(to / length));
    // On overlong frames the oldest passes are skipped and the latest ones kept.
    first = std::max(first, last - kMaxPassesPerFrame);
    for (long long pass = first; pass <= last; ++pass) {
        const double start = static_cast<double>(pass) * length;
        const double lo = std::max(from - start, 0.0);
        const double hi = std::min(to - start, length);
        // Events at or after the clip's end fire once for each pass completed here; in the example
        // above, for passes 0 and 1.
        const bool passEnds = to - start >= length && from - start < length;
        for (const AnimationEvent& e : events) {
            const double t = e.time;
            const bool due = t < length ? (t >= lo && t < hi) : passEnds;
            if (due && !fire(e)) return false;
        }
    }
    return true;
}

// Writes each track's value at the given time to its target. The binding lists are sized here
// again if they do not match the clip, since tracks and bindings pair up by index.
void Animator::Sample(int state, double time) {
    const AnimationClip* clip = _controller ? _controller->ClipOf(state) : nullptr;
    if (!clip || clip->tracks().empty()) return;
    const size_t index = static_cast<size_t>(clip - _controller->clips().data());
    if (index >= _bindings.size()) _bindings.resize(_controller->clips().size());
    std::vector<Binding>& bindings = _bindings[index];
    if (bindings.size() != clip->tracks().size()) bindings.assign(clip->tracks().size(), Binding{});
    const AnimatorState& st = _controller->states()[static_cast<size_t>(state)];
    const double length = clip->length();
    const bool wraps = st.loop && st.nextIndex < 0;
    // Looping wraps, so 2.5 s into a 1-second clip reads 0.5, and exactly 1 s reads the start.
    // Otherwise the last pose is held.
    const float local = static_cast<float>(wraps ? std::fmod(time, length) : std::min(time, length));
    const uint64_t serial = _serial;
    for (size_t i = 0; i < bindings.size(); ++i) {
        Apply(clip->tracks()[i], bindings[i], local);
        // A clip may switch its own object off, and a key that wakes other code (an
        // object switched on) may see it play another state or take another controller,
        // whose bindings replace these.
        if (IsDestroyed() || !isActiveAndEnabled() || _serial != serial) return;
    }
}

// Finds the object a track animates; an empty path means this animator's own. A path that is not
// found marks the binding dead, which stops further searches until the bindings are reset. The
// component is left for Apply to find.
void Animator::Resolve(const AnimationTrack& track, Binding& b) {
    b = Binding{};
    b.resolved = true;
    GameObject* target = track.path.empty() ? &gameObject() : gameObject().FindPath(track.path);
    if (!target) {
        b.dead = true;
        if (_controller->FirstWarning("path:" + track.path))
            Log::WarningF("Animator controller \"", _controller->name(), "\" animates \"", track.path,
                          "\", which ", gameObject().name(), " does not have");
        return;
    }
    b.object = target;
}

void Animator::Apply(const AnimationTrack& track, Binding& b, float t) {
    // Looks the object up on first use and again when its handle has become empty. Dead bindings
    // are left out, so a missing path does not cost a search each frame.
    if (!b.resolved || (!b.dead && b.object.IsEmpty())) Resolve(track, b);
    if (b.dead) return;
    GameObject* o = b.object.Get();
    if (!o) return;
    const size_t key = track.KeyAt(t);
    const glm::vec4 v = track.ValueAt(t);
    // Texts and flags are compared by key, so reaching a new key writes even if it repeats the
    // previous value. Numbers and colours are compared by value, stepped or not.
    const bool steps = track.kind == AnimationTrack::Kind::Text || track.kind == AnimationTrack::Kind::Flag;
    // Unchanged values are not written again: no needless pose changes or sprite lookups.
    if (b.applied && (steps ? key == b.lastKey : v == b.lastValue)) return;
    // Recorded before the write, because the write can run code that replaces the bindings, and b
    // must not be touched after that.
    b.applied = true;
    b.lastKey = key;
    b.lastValue = v;
    using T = AnimationTrack::Target;
    if (track.isTransform()) {
        // Targets come in threes (x, y, z) of position, rotation and scale.
        const int index = static_cast<int>(track.target) - static_cast<int>(T::PositionX);
        // Offset 4, for instance, is axis 1 of the second triple: the y rotation. This relies on
        // the nine transform targets being declared in a row in that order.
        const int axis = index % 3;
        if (index < 3) {
            // Reads the whole vector and changes one axis, so axes that no track keys keep what
            // they have.
            glm::vec3 p = o->localPosition();
            p[axis] = v.x;
            o->SetLocalPosition(p);
        } else if (index < 6) {
            glm::vec3 e = o->localEulerAngles();
            e[axis] = v.x;
            o->SetLocalEulerAngles(e);
        } else {
            glm::vec3 sc = o->localScale();
            sc[axis] = v.x;
            o->SetLocalScale(sc);
        }
        return;
    }
    if (track.target == T::Active) {
        o->SetActive(v.x > 0.5f);
        return;
    }
    AnimatedValue value;
    switch (track.kind) {
    case AnimationTrack::Kind::Number:
        value = v.x;
        break;
    case AnimationTrack::Kind::Color:
        value = v;
        break;
    case AnimationTrack::Kind::Flag:
        value = v.x > 0.5f;
        break;
    case AnimationTrack::Kind::Text:
        // The key index fits texts because AddKey stores one text for each key of a text track.
        value = std::string_view(track.texts[key]);
        break;
    }
    // Quick path once a component has accepted the property. The component handle is tested first,
    // since properties is a plain pointer into that same component.
    if (b.properties && !b.component.IsEmpty()) {
        b.properties->ApplyAnimatedProperty(track.property, value);
        return;
    }
    const uint64_t serial = _serial;
    // Offers the value to the components in order, and the first to accept it is remembered.
    // Indexing with a fresh size check each turn allows for a write that changes the component
    // list.
    for (size_t i = 0; i < o->components().size(); ++i) {
        Component* c = o->components()[i].get();
        if (c->IsDestroyed()) continue;
        auto* properties = dynamic_cast<AnimatedProperties*>(c);
        if (properties && properties->ApplyAnimatedProperty(track.property, value)) {
            // The write may have woken code that replaced the controller and `b` with it.
            if (_serial != serial) return;
            b.component = c;
            b.properties = properties;
            return;
        }
    }
    // Nothing accepted the property, so the track is given up until the bindings are reset; a
    // component added later is not noticed before that.
    b.dead = true;
    if (_controller->FirstWarning("property:" + track.path + ":" + track.property))
        Log::WarningF("Animator controller \"", _controller->name(), "\" keys \"", track.property, "\" on ",
                      track.path.empty() ? gameObject().name() : track.path,
                      ", which no component there takes");
}

} // namespace engine
