/*
 * Assembles the player as two nested objects: a root with the tag, the layer, the physics and
 * PlayerControler, and a child "Visual" with what is drawn. The child also carries a small
 * component that finds the Game service and its Animator on its first frame, then picks a clip
 * each frame from the pause flag and the speeds. The root stays frozen, so running is only an
 * impression made by the clip.
 */
#include "Scene/Player/PlayerStandIn.h"

#include "Code/Units/Player/PlayerControler.h"
#include "Code/World/Game.h"
#include "Code/World/Skiner.h"
#include "Scene/SortingLayers.h"
#include "Scene/Street/StreetTuning.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// Shows the runner running while the street moves, standing while it does not.
class StandInStride final : public engine::Component {
protected:
    void OnFirstFrame() override {
        _game = SceneService<Game>::Get(false);
        _animator = GetComponent<engine::Animator>();
    }
    void OnFrame() override {
        const Game* game = _game.Get();
        engine::Animator* animator = _animator.Get();
        if (!game || !animator) return;
        // The two speeds count as a sum: 4 and 0 play "Run", 0 and 0 play "Idle", and a pause
        // plays "Idle" whatever the speeds are.
        const bool moving = !game->isPause && game->objectSpeed + game->objectSpeedBooster > 0;
        animator->Play(moving ? "Run" : "Idle");
    }

private:
    engine::Handle<Game> _game;
    engine::Handle<engine::Animator> _animator;
};

} // namespace

engine::GameObject& PlayerStandIn::Build(engine::Scene& scene) {
    engine::GameObject& player = scene.CreateObject("Player");
    player.SetTag("Player");
    player.SetLayer(9);
    player.SetLocalPosition({StreetTuning::kPlayerStartX, StreetTuning::kGroundY + 0.05f, 0});
    auto& body = player.AddComponent<engine::Rigidbody>();
    body.SetGravityScale(3);
    // It neither walks nor jumps yet: it holds its place while the street runs under it.
    body.SetConstraints(engine::RigidbodyConstraints::FreezeAll);
    // The offset is half the height (1.7 / 2 = 0.85), so the box stands on the object's origin and
    // the object's position is that of its feet.
    player.AddComponent<engine::BoxCollider>(glm::vec2{0.6f, 1.7f}, glm::vec2{0, 0.85f});
    player.AddComponent<PlayerControler>();

    engine::GameObject& visual = scene.CreateObject("Visual", &player);
    visual.AddComponent<engine::SpriteRenderer>().sortingLayer = SortingLayers::Player;
    visual.AddComponent<engine::Animator>().LoadController("Animators/Man");
    visual.AddComponent<Skiner>();
    // StandInStride looks for the Animator through its own GetComponent, so it belongs on this
    // object and not on the root.
    visual.AddComponent<StandInStride>();
    return player;
}
