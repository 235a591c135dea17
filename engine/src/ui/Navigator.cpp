// SPDX-License-Identifier: GPL-3.0-or-later
#include "Navigator.h"

#include "UiLayout.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/InputSystem.h"
#include "engine/render/ScreenDrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {
namespace {

// Frame clocks add up in steps that miss 0.4 by a hair; a repeat due within this is due now.
constexpr double kTimeSlack = 1e-6;

// Moves a focus between the controls of the current screen by key, gamepad button or stick, and
// draws a ring around it. HandleEvent has Classify turn an event into an action, and Refresh
// settles the scope and a focus inside it before the action runs. A move is also kept in _held,
// which Update repeats for as long as the input stays down. Pointer events hide the ring but keep
// the focus. The candidate list is scratch space of raw pointers, emptied after each search.
bool IsInside(const GameObject& object, const GameObject& root) {
    for (const GameObject* o = &object; o; o = o->parent()) {
        if (o == &root) return true;
    }
    return false;
}

} // namespace

Navigator::Navigator(UiSystem& system, InputSystem* input) : _system(system), _input(input) {
    _scopes.reserve(16);
    _candidates.reserve(64);
    _sticks.reserve(4);
}

glm::vec2 Navigator::Toward(Direction direction) {
    // The design area's y points down, so up is negative.
    switch (direction) {
    case Direction::Up:
        return {0, -1};
    case Direction::Down:
        return {0, 1};
    case Direction::Left:
        return {-1, 0};
    case Direction::Right:
        break;
    }
    return {1, 0};
}

double Navigator::Now() const {
    return _system.engine().time().unscaledTime();
}

void Navigator::Register(NavigationScope& scope) {
    // Renewed even for a scope already in the list, so registering again puts it ahead of others
    // with the same sort order.
    scope._activatedAt = ++_activations;
    for (const auto& h : _scopes) {
        if (h.Get() == &scope) return;
    }
    _scopes.emplace_back(scope);
}

void Navigator::Unregister(NavigationScope& scope) {
    for (auto it = _scopes.begin(); it != _scopes.end(); ++it) {
        if (it->Get() == &scope) {
            // The focus is left alone here; the next Refresh or Update finds the scope gone and
            // moves or drops it.
            _scopes.erase(it);
            return;
        }
    }
}

void Navigator::Clear() {
    _scopes.clear();
    _sticks.clear();
    // The handles are dropped without telling the control, unlike Focus(nullptr), which hides its
    // highlight first.
    _current.Reset();
    _focused.Reset();
    _held = {};
}

bool Navigator::Usable(const Selectable& s) {
    return !s.IsDestroyed() && s.isActiveAndEnabled() && s.interactable() && s.navigable;
}

bool Navigator::Eligible(const Selectable* s, const NavigationScope* scope) {
    // Either pointer may be null, so callers can pass what a handle gives them. The scope's own
    // object counts as inside.
    return s && scope && Usable(*s) && IsInside(s->gameObject(), scope->gameObject());
}

Rect Navigator::DesignRect(const Selectable& s) {
    const Rect r = UiLayout::Resolve(s.gameObject()).rect;
    const Canvas* c = UiLayout::RootCanvas(s.gameObject());
    if (!c) return r;
    // The same conversion as Graphic::designRect, so distances in Move and First and the ring's
    // width are all in design units.
    return {c->CanvasToDesign(r.min), r.size * c->scaleFactor()};
}

NavigationScope* Navigator::FindCurrentScope() {
    // The loop below uses what each handle gives without a null test, so empty ones have to go
    // first.
    std::erase_if(_scopes, [](const Handle<NavigationScope>& h) { return h.IsEmpty(); });
    NavigationScope* best = nullptr;
    int bestOrder = 0;
    for (const auto& h : _scopes) {
        NavigationScope* scope = h.Get();
        if (scope->IsDestroyed() || !scope->isActiveAndEnabled()) continue;
        const Canvas* canvas = UiLayout::RootCanvas(scope->gameObject());
        if (!canvas || !canvas->isActiveAndEnabled()) continue;
        const int order = canvas->sortOrder;
        // The highest canvas order wins, and the latest activation settles a tie: a dialog at
        // order 10 stays ahead of a menu at order 5 that was activated after it.
        if (!best || order > bestOrder ||
            (order == bestOrder && scope->activatedAt() > best->activatedAt())) {
            best = scope;
            bestOrder = order;
        }
    }
    return best;
}

NavigationScope* Navigator::Refresh() {
    NavigationScope* scope = FindCurrentScope();
    Selectable* focus = _focused.Get();
    if (scope != _current.Get()) {
        _current = scope;
        // A control the game focused on the new screen before it was seen keeps the focus.
        if (!Eligible(focus, scope)) Focus(scope ? First(*scope) : nullptr);
    } else if (!Eligible(focus, scope)) {
        Focus(scope ? First(*scope) : nullptr);
    }
    return scope;
}

void Navigator::Collect(GameObject& object) {
    for (const auto& c : object.components()) {
        if (auto* s = dynamic_cast<Selectable*>(c.get()); s && Usable(*s)) _candidates.push_back(s);
    }
    for (GameObject* child : object.children()) {
        // An inactive child hides its whole subtree. The walk does not stop at a nested scope, so
        // the controls below one are gathered too.
        if (!child->IsDestroyed() && child->activeSelf()) Collect(*child);
    }
}

Selectable* Navigator::First(NavigationScope& scope) {
    // The screen's own choice wins if it can be used and lies inside the scope; otherwise the
    // search below decides.
    if (Selectable* first = scope.firstSelected.Get(); Eligible(first, &scope)) return first;
    _candidates.clear();
    // Collect tests only each child's own active flag, so the scope's parents are covered by this
    // one test.
    if (scope.gameObject().activeInHierarchy()) Collect(scope.gameObject());
    Selectable* best = nullptr;
    glm::vec2 bestAt{0, 0};
    for (Selectable* s : _candidates) {
        const glm::vec2 at = DesignRect(*s).min;
        // Top-most first; a row's tops may differ by rounding, so within a pixel the left-most.
        if (!best || at.y < bestAt.y - 1 || (std::abs(at.y - bestAt.y) <= 1 && at.x < bestAt.x)) {
            best = s;
            bestAt = at;
        }
    }
    // Raw pointers must not outlive the search, as the controls may be destroyed later.
    _candidates.clear();
    return best;
}

void Navigator::Focus(Selectable* selectable) {
    Selectable* previous = _focused.Get();
    if (previous == selectable) return;
    if (previous) previous->SetFocusShown(false);
    _focused = selectable;
    // While the pointer is in use _shown is false, so the focus moves without being seen.
    if (selectable) selectable->SetFocusShown(_shown);
}

void Navigator::Show(bool shown) {
    if (_shown == shown) return;
    _shown = shown;
    if (Selectable* s = _focused.Get()) s->SetFocusShown(shown);
}

void Navigator::Move(Direction direction) {
    NavigationScope* scope = _current.Get();
    Selectable* from = _focused.Get();
    if (!scope) return;
    if (!from) {
        // With nothing focused, the press only picks the starting control.
        Focus(First(*scope));
        return;
    }
    if (direction == Direction::Left || direction == Direction::Right) {
        // The control is offered left and right first; when it takes the step, the focus stays
        // where it is.
        if (from->OnNavigationStep(direction == Direction::Left ? -1 : 1)) return;
    }
    const glm::vec2 toward = Toward(direction);
    const Rect fromRect = DesignRect(*from);
    const glm::vec2 start = fromRect.center();
    // The axis across the direction: 0 for x (moving up or down), 1 for y.
    const int across = direction == Direction::Up || direction == Direction::Down ? 0 : 1;
    _candidates.clear();
    Collect(scope->gameObject());
    Selectable* best = nullptr;
    float bestScore = 0;
    for (Selectable* s : _candidates) {
        if (s == from) continue;
        const Rect rect = DesignRect(*s);
        const glm::vec2 d = rect.center() - start;
        const float along = glm::dot(d, toward);
        // Leaves out controls behind, and those whose centers are at most half a unit ahead, which
        // is no real step in that direction.
        if (along <= 0.5f) continue;
        const float aside = std::abs(d[across]);
        // In that direction: within 45 degrees of it, or level with the focused control (their
        // spans across overlap); a control far off to the side is not.
        const bool inCone = aside <= along;
        const bool level =
            rect.min[across] < fromRect.max()[across] && fromRect.min[across] < rect.max()[across];
        if (!inCone && !level) continue;
        // Nearest, counting a step aside twice: the row just below beats a control further down in line.
        const float score = along + 2 * aside;
        // On equal scores the one collected first stays, which follows the order of the hierarchy.
        if (!best || score < bestScore) {
            best = s;
            bestScore = score;
        }
    }
    _candidates.clear();
    // With no match the focus stays; it does not wrap around to the other side.
    if (best) Focus(best);
}

Navigator::Action Navigator::Classify(const InputEvent& e, Held& held) {
    using T = InputEvent::Type;
    switch (e.type) {
    case T::KeyDown:
        // The platform's own key repeat is not used: held directions repeat on the navigation's clock.
        if (e.repeat) return Action::None;
        // Filled in before the action is known; HandleEvent keeps it only for a move.
        held.source = Source::Key;
        held.key = e.key;
        switch (e.key) {
        case Scancode::Up:
            held.direction = Direction::Up;
            return Action::Move;
        case Scancode::Down:
            held.direction = Direction::Down;
            return Action::Move;
        case Scancode::Left:
            held.direction = Direction::Left;
            return Action::Move;
        case Scancode::Right:
            held.direction = Direction::Right;
            return Action::Move;
        case Scancode::Return:
        case Scancode::KeypadEnter:
            return Action::Press;
        case Scancode::Backspace:
            return Action::Back;
        case Scancode::AppBack:
            return Action::SystemBack;
        default:
            return Action::None;
        }
    case T::GamepadButtonDown:
        held.source = Source::Button;
        held.pad = e.gamepad;
        held.button = e.button;
        switch (e.button) {
        case GamepadButton::DpadUp:
            held.direction = Direction::Up;
            return Action::Move;
        case GamepadButton::DpadDown:
            held.direction = Direction::Down;
            return Action::Move;
        case GamepadButton::DpadLeft:
            held.direction = Direction::Left;
            return Action::Move;
        case GamepadButton::DpadRight:
            held.direction = Direction::Right;
            return Action::Move;
        case GamepadButton::A:
            return Action::Press;
        case GamepadButton::B:
            return Action::Back;
        default:
            return Action::None;
        }
    case T::GamepadAxisMotion: {
        if (e.axis != GamepadAxis::LeftX && e.axis != GamepadAxis::LeftY) return Action::None;
        auto it = std::find_if(_sticks.begin(), _sticks.end(),
                               [&](const StickState& s) { return s.pad == e.gamepad; });
        // A pad gets its entry on its first stick motion, starting as centered.
        if (it == _sticks.end()) {
            _sticks.push_back({e.gamepad, {0, 0}});
            it = _sticks.end() - 1;
        }
        const int index = e.axis == GamepadAxis::LeftX ? 0 : 1;
        const int8_t sign = e.value > kStickThreshold ? 1 : (e.value < -kStickThreshold ? -1 : 0);
        const int8_t before = it->sign[index];
        // Stored before the test below, so letting go arms the stick again. Signs 0, 1, 1, 0, 1
        // move on the second and the last, and going straight from 1 to -1 moves at once.
        it->sign[index] = sign;
        // Only pushing past the threshold moves; holding it there repeats.
        if (sign == 0 || sign == before) return Action::None;
        held.source = Source::Stick;
        held.pad = e.gamepad;
        held.axis = e.axis;
        held.sign = sign;
        // The device's y points down, as the design area's does.
        if (index == 0) {
            held.direction = sign > 0 ? Direction::Right : Direction::Left;
        } else {
            held.direction = sign > 0 ? Direction::Down : Direction::Up;
        }
        return Action::Move;
    }
    case T::GamepadRemoved:
        // Forgetting the pad means that one connected later under the same id starts centered.
        std::erase_if(_sticks, [&](const StickState& s) { return s.pad == e.gamepad; });
        return Action::None;
    default:
        return Action::None;
    }
}

void Navigator::HandleEvent(const InputEvent& e, bool typing) {
    if (e.IsPointer()) {
        // The pointer is in use: the focus stays, but unseen.
        Show(false);
        return;
    }
    using T = InputEvent::Type;
    // The stick is followed even with no screen to work, so a stick held while a menu
    // opens does not move the focus until it is pushed again.
    const bool stick = e.type == T::GamepadAxisMotion || e.type == T::GamepadRemoved;
    if (_scopes.empty() && !stick) return;
    Held held;
    // Classify runs before the typing test because it also keeps the stick state up to date.
    const Action action = Classify(e, held);
    // While typing nothing acts here, so Backspace in a text field does not also go back.
    if (action == Action::None || typing || _scopes.empty()) return;
    // Without an input system events still act, but StillHeld then gives false and nothing
    // repeats.
    if (_input && !_input->desktopInput()) return;
    NavigationScope* scope = Refresh();
    if (!scope) return;
    // The first press after using the pointer both brings the ring back and carries out its
    // action.
    Show(true);
    switch (action) {
    case Action::Move:
        held.next = Now() + kRepeatDelay;
        // Replaces any earlier direction, so only the latest one repeats.
        _held = held;
        Move(held.direction);
        break;
    case Action::Press:
        if (Selectable* s = _focused.Get()) s->OnNavigationPress();
        break;
    case Action::Back:
        scope->onBack.Raise();
        break;
    case Action::SystemBack:
        // A scope can refuse the system's back, while Backspace and the gamepad's B still reach
        // onBack.
        if (!scope->systemBackIgnored) scope->onBack.Raise();
        break;
    case Action::None:
        break;
    }
}

bool Navigator::StillHeld(const Held& held) const {
    if (!_input) return false;
    switch (held.source) {
    case Source::Key:
        return _input->keyboard().IsHeld(held.key);
    case Source::Button: {
        const Gamepad* pad = _input->gamepad(held.pad);
        return pad && pad->IsHeld(held.button);
    }
    case Source::Stick: {
        const Gamepad* pad = _input->gamepad(held.pad);
        // Multiplying by the sign lets one comparison serve both ways: -0.9 pushed left is -0.9 *
        // -1 = 0.9.
        return pad && pad->Axis(held.axis) * held.sign > kStickThreshold;
    }
    case Source::None:
        break;
    }
    return false;
}

void Navigator::Update(bool typing) {
    if (_scopes.empty()) {
        // The last screen went: nothing keeps the focus, and a held key repeats nothing.
        if (_focused.Get() || !_current.IsEmpty()) {
            Focus(nullptr);
            _current.Reset();
        }
        _held.source = Source::None;
        return;
    }
    // Runs even with no input held, so the focus follows screens that open or close between
    // events.
    NavigationScope* scope = Refresh();
    if (_held.source == Source::None) return;
    // Checked before the clock, so an input released just before its repeat is due does not move
    // once more.
    if (!StillHeld(_held) || !scope) {
        _held.source = Source::None;
        return;
    }
    const double now = Now();
    if (now + kTimeSlack < _held.next) return;
    // One repeat a frame at most; after a long frame the rhythm starts again from now.
    _held.next = std::max(_held.next + kRepeatInterval, now + kRepeatInterval * 0.5);
    // Tested after the next time is set, so repeats held back by typing do not pile up.
    if (typing || (_input && !_input->desktopInput())) return;
    Move(_held.direction);
}

const Canvas* Navigator::RingCanvas() const {
    if (!_shown) return nullptr;
    const Selectable* s = _focused.Get();
    // Tested again because the control may have been disabled since the last Refresh.
    if (!s || !Usable(*s)) return nullptr;
    return UiLayout::RootCanvas(s->gameObject());
}

void Navigator::DrawRing(ScreenDrawList& list, int sortKey, glm::vec4 color) const {
    // Does not look at _shown; RingCanvas is what gives null while the ring is hidden.
    const Selectable* s = _focused.Get();
    if (!s) return;
    const Rect r = DesignRect(*s);
    const float w = kRingWidth;
    // Both corners are rounded to whole units, so the bars meet the control's edges without a
    // fractional gap.
    const glm::vec2 min = glm::floor(r.min + 0.5f);
    const glm::vec2 max = glm::floor(r.max() + 0.5f);
    ScreenQuad q;
    q.color = color;
    q.sortKey = sortKey;
    // Top and bottom span the corners; the sides fit between them.
    q.position = {min.x - w, min.y - w};
    q.size = {max.x - min.x + 2 * w, w};
    list.Add(q);
    // The bottom bar keeps the size set for the top, as the right one below keeps the left one's.
    q.position = {min.x - w, max.y};
    list.Add(q);
    q.position = {min.x - w, min.y};
    q.size = {w, max.y - min.y};
    list.Add(q);
    q.position = {max.x, min.y};
    list.Add(q);
}

} // namespace engine::ui
