// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Multicast.h"
#include "engine/ui/Selectable.h"

#include <cstdint>
#include <string>

namespace engine::ui {

class UiSystem;

// Marks the root of a screen (a menu, a window) for the keyboard and the pads.
// The current scope is the active one on the highest canvas sort order (among
// equals the one activated last); only the controls inside it take the focus,
// and going back one screen (Backspace, a pad's B, the system's back) raises its `onBack`.
class NavigationScope final : public Component {
public:
    // Raised when the player goes back one screen from here.
    Multicast<> onBack;
    // Focused first when the scope becomes the current one; else the top-most,
    // then left-most navigable control inside it.
    Handle<Selectable> firstSelected;
    // The system's back (a phone's button or gesture, a browser page's back) does nothing here:
    // for a first screen whose own back quits, which a phone's back must never do.
    bool systemBackIgnored = false;

    // A scene binding: going back sends this message by name to the target object's components.
    void BindBackMessage(GameObject& target, std::string message);

    // When it was last activated, counted by the interface system (later is higher).
    uint64_t activatedAt() const { return _activatedAt; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Navigator;
    UiSystem* _system = nullptr;
    uint64_t _activatedAt = 0;
};

} // namespace engine::ui
