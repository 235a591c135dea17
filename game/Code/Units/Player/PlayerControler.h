#pragma once
#include "Code/Ui/CanvasStaticJoystick.h"
#include "engine/core/Core.h"
#include "engine/physics/Rigidbody.h"

class Game;

// The player's controller. So far it carries what the street and the sound read of the
// player: its body, its stick, the flag that the next death is final, and whether the run
// has ended in death.
class PlayerControler : public engine::Component {
public:
    // The next death is final: no resurrection is offered.
    bool isAbsoluteDead = false;
    // Set by the death state while the player lies dead, cleared by a resurrection.
    bool inDeathState = false;
    engine::Handle<CanvasStaticJoystick> joystick;
    engine::Handle<engine::Rigidbody> body;

    // Dead, and no resurrection will be offered: the run is over. What the sound watchers
    // ask before they silence the street (a marked but living player is not dead yet).
    bool IsDeadForGood() const;

protected:
    void OnCreate() override;

private:
    engine::Handle<Game> _game;
};
