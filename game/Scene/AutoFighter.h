#pragma once
#include "engine/core/Core.h"
#include "engine/platform/Scancode.h"

#include <glm/vec2.hpp>

class DisplacerController;
class Floor;
class NecromantControler;
class PlayerControler;
class SkeletonController;

// Test hook only (the scenario action "autofight"): plays the boss fight as a player would,
// through the keys and the stick a player has. Each frame it looks at where the fight's
// enemies stand and what they do, and presses Space, E and the stick's direction as input
// events of the next frame. It never calls into the enemies, and the player takes its blows.
class AutoFighter final : public engine::Component {
protected:
    void OnFrame() override;

private:
    void Find();
    // The one enemy to go for now, and whether a blow on it counts now.
    bool Target(glm::vec2& at, bool& strike);
    void Go(glm::vec2 player, glm::vec2 target, bool strike, bool grounded);
    // Walks, jumps or drops towards a point; true once within near of it on the level.
    bool Reach(glm::vec2 player, glm::vec2 at, bool grounded, float near);
    // The arena's raised ledges, in order from the left: the first platforms at both ends, the
    // shifting ones and the second platform between. While the floor burns, the way from one
    // to another is a jump to its neighbour.
    struct Ledge {
        float left = 0, right = 0, top = 0;
    };
    static constexpr int kLedges = 5;
    bool LedgeAt(int i, Ledge& ledge) const;
    int LedgeUnder(glm::vec2 at) const;
    // One step along the ledges towards ledge `to`, from ledge `from` (or in the air).
    void Cross(glm::vec2 me, int from, int to, bool grounded);
    // Up from the floor onto ledge `to`.
    void Climb(glm::vec2 me, int to, bool grounded);
    void Out(glm::vec2 me, bool grounded);
    // A jump aimed at ledge `to`, once the last has settled and the player's feet are free.
    void Leap(int to);
    bool Footloose() const;
    // Keeps the player where the sword reaches the Necromant and its strike does not reach the
    // player; true once there.
    bool Spaced(glm::vec2 me, glm::vec2 target);
    void Stick(glm::vec2 direction);
    void Tap(engine::Scancode key);

    engine::Handle<PlayerControler> _player;
    engine::Handle<NecromantControler> _necromant;
    engine::Handle<DisplacerController> _displacer;
    engine::Handle<SkeletonController> _skeleton;
    engine::Handle<Floor> _floor;
    engine::Handle<engine::GameObject> _ledges[kLedges];
    int _leaping = -1;  // the ledge a jump in the air is aimed at
    glm::vec2 _stick{0, 0};
    float _targetFacing = 1;
    bool _keepSide = false;
    bool _finalPhase = false;
    int _swordWait = 0;
    int _jumpWait = 0;
    int _findWait = 0;
    engine::Scancode _held = engine::Scancode::Unknown;
};
