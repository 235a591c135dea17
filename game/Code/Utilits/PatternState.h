// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Core.h"

// Base of every behaviour state. A state is a component on its controller's
// own object; the controller forwards its frame to the current state and
// switches states by type (ChangeState).
class StateMachine : public engine::Component {
public:
    virtual void OnEnterState() = 0;
    virtual void OnUpdateState() = 0;
    virtual void OnExitState() = 0;

    // The controller's switch, shared by every kind of controller: exit the
    // current state (if any), take the first T on the controller's object, enter it.
    // There is no check for switching to the state that is already current.
    template <class T>
    static void ChangeState(engine::Component& controller, engine::Handle<StateMachine>& state) {
        if (StateMachine* current = state.Get()) current->OnExitState();
        state = controller.GetComponent<T>();
        if (StateMachine* next = state.Get()) next->OnEnterState();
    }

protected:
    // Stores the component of type T on this state's own object into a controller reference.
    template <class T> void OnGetClass(engine::Handle<T>& controller) { controller = GetComponent<T>(); }
};
