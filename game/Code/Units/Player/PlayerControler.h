#pragma once
#include "Code/Ui/CanvasStaticJoystick.h"
#include "engine/core/Core.h"
#include "engine/physics/Rigidbody.h"

// The player's controller. So far it carries what the street reads of the player:
// its body, its stick and the flag that the next death is final.
class PlayerControler : public engine::Component {
public:
    // The next death is final: no resurrection is offered.
    bool isAbsoluteDead = false;
    engine::Handle<CanvasStaticJoystick> joystick;
    engine::Handle<engine::Rigidbody> body;

protected:
    void OnCreate() override {
        if (!body) body = GetComponent<engine::Rigidbody>();
    }
};
