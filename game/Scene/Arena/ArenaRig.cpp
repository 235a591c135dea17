// SPDX-License-Identifier: GPL-3.0-or-later
#include "Scene/Arena/ArenaRig.h"

#include "Code/ScripteblObject/Dialog.h"
#include "Code/Units/Arena/ArenaController.h"
#include "Code/Units/Arena/Behaviour/ArenaEnableDisplacerState.h"
#include "Code/Units/Arena/Behaviour/ArenaEnableFinalState.h"
#include "Code/Units/Arena/Behaviour/ArenaEnableSkeletonState.h"
#include "Code/Units/Arena/Behaviour/ArenaIdleState.h"
#include "Code/Units/Capsules/CapsulesController.h"
#include "Code/Units/Displacer/DisplacerController.h"
#include "Code/Units/Platforms/Floor.h"
#include "Code/Units/Platforms/Platform.h"
#include "Code/Units/Skeleton/Behaviour/SkeletonIdleState.h"
#include "Code/Units/Skeleton/SkeletonController.h"
#include "Code/World/BossArena.h"
#include "Code/World/Game.h"
#include "Code/World/Portal.h"
#include "Scene/Arena/ArenaTuning.h"
#include "Scene/Arena/DisplacerPrefab.h"
#include "Scene/Arena/SkeletonPrefab.h"
#include "Scene/GameLayers.h"
#include "Scene/SceneKit.h"
#include "Scene/SortingLayers.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <string>

namespace {

using T = ArenaTuning;

// The relays' layer meets every unit's body.
constexpr GameLayer kRelayLayer = GameLayer::Default;
// How far above a piece's top its relay reaches, so a unit standing on it is inside.
constexpr float kRelayReach = 0.3f;

// The piece's damage relay: a trigger over its top, inactive until the arena switches it on.
EnemyScripts::TriggerObserver& Relay(engine::Scene& scene, engine::GameObject& piece) {
    // Fallback for a piece without a box collider: its top then lies at the piece's own origin,
    // since -0.25 + 0.5 / 2 = 0.
    glm::vec2 size{1, 0.5f};
    glm::vec2 offset{0, -0.25f};
    if (const auto* box = piece.GetComponent<engine::BoxCollider>()) {
        size = box->size();
        offset = box->offset();
    }
    // A child of the piece, so the relay follows when the piece moves.
    engine::GameObject& relay = scene.CreateObject("DamageRelay", &piece);
    relay.SetLayer(GameLayers::Number(kRelayLayer));
    const float top = offset.y + size.y * 0.5f;
    // The box grows by kRelayReach and its middle rises by half of that, so the lower edge stays
    // put and only the upper one moves. A box 0.5 high with no offset spans -0.25 to 0.25; its
    // trigger is 0.8 high at 0.15 and spans -0.25 to 0.55.
    SceneKit::Trigger(relay, {size.x, size.y + kRelayReach}, {offset.x, offset.y + kRelayReach * 0.5f});
    // The hazard glow, one unit wide a picture, laid along the piece's top (the last one
    // squeezed to what is left), drawn only while the relay is on.
    const float left = offset.x - size.x * 0.5f;
    // A top 2.5 wide gets three glows, of widths 1, 1 and 0.5, centred 0.5, 1.5 and 2.25 from the
    // left edge. The 0.01 margin keeps rounding error from adding a sliver at the end.
    for (float from = 0; from < size.x - 0.01f; from += 1.0f) {
        const float width = std::min(1.0f, size.x - from);
        engine::GameObject& glow = SceneKit::Child(relay, "Glow", {left + from + width * 0.5f, top, -0.2f});
        glow.SetLocalScale({width, 1, 1});
        auto& renderer = glow.AddComponent<engine::SpriteRenderer>();
        renderer.sortingLayer = SortingLayers::Foreground;
        renderer.LoadSprite("Sprites/Arena/Harmful");
    }
    auto& observer = relay.AddComponent<EnemyScripts::TriggerObserver>();
    // Switching the relay off also hides the glows, which are its children, so one switch on this
    // object governs both the damage and its picture.
    relay.SetActive(false);
    return observer;
}

// Gives the object a harmful component of type Piece along with its relay. An empty handle yields
// null. An object that already has the component gets it back unchanged, with no second relay, so
// asking twice for the same piece is harmless.
template <class Piece>
Piece* Harmful(engine::Scene& scene, const engine::Handle<engine::GameObject>& object) {
    engine::GameObject* o = object.Get();
    if (!o) return nullptr;
    Piece* piece = o->GetComponent<Piece>();
    if (!piece) {
        EnemyScripts::TriggerObserver& relay = Relay(scene, *o);
        piece = &o->AddComponent<Piece>();
        // Enabled inside the add, before it has its relay: it subscribes before its first frame.
        piece->_triggerObserver = &relay;
    }
    return piece;
}

// Makes an object with a sprite renderer on it. `at` is a local position; with a null parent the
// object stands at the top of the scene and `at` is its world position.
engine::GameObject& Sprite(engine::Scene& scene, engine::GameObject* parent, const char* name,
                           const char* sprite, glm::vec3 at, int sortingLayer) {
    engine::GameObject& o = scene.CreateObject(name, parent);
    o.SetLocalPosition(at);
    auto& renderer = o.AddComponent<engine::SpriteRenderer>();
    renderer.sortingLayer = sortingLayer;
    renderer.LoadSprite(sprite);
    return o;
}

// Builds a working capsule and its broken picture. C must have `animator`, `sprite` and
// `CapsuleDead` members, as Capsule1 and Capsule2 do.
template <class C> C& Capsule(engine::Scene& scene, engine::GameObject& parent, const char* name, float x) {
    engine::GameObject& o = Sprite(scene, &parent, name, "Sprites/Arena/Capsule/Capsule1",
                                   {x, T::kFloorY, 0.5f}, SortingLayers::Decor);
    auto& animator = o.AddComponent<engine::Animator>();
    animator.LoadController("Animators/Capsule");
    auto& capsule = o.AddComponent<C>();
    capsule.animator = &animator;
    capsule.sprite = o.GetComponent<engine::SpriteRenderer>();
    // The broken picture is a sibling at the same spot, not a child, so it can be shown while the
    // whole capsule is switched off. It is named after the capsule, as in "Capsule1Dead", and
    // starts hidden.
    engine::GameObject& broken =
        Sprite(scene, &parent, (std::string(name) + "Dead").c_str(), "Sprites/Arena/Capsule/CapsuleDead",
               {x, T::kFloorY, 0.5f}, SortingLayers::Decor);
    broken.SetActive(false);
    capsule.CapsuleDead = &broken;
    return capsule;
}

// A portal's far side: the picture the player steps out of, hidden until the passage shows it,
// and the point the player is put at.
Portal& Arrival(engine::Scene& scene, const char* name, glm::vec2 at) {
    // The picture sits 0.1 below `at` and "InPoint" is raised by the same 0.1, so the player lands
    // exactly on `at`. For a y of 2 the picture is at 1.9 and the point at 2. Change the two
    // offsets together.
    engine::GameObject& exit = Sprite(scene, nullptr, name, "Sprites/World/Portal/Portal1",
                                      {at.x, at.y - 0.1f, -0.5f}, SortingLayers::Items);
    auto& animator = exit.AddComponent<engine::Animator>();
    animator.LoadController("Animators/Portal");
    auto& gate = exit.AddComponent<Portal>();
    gate.animator = &animator;
    // Build finds this point again by its name, so the string must stay the same in both places.
    SceneKit::Child(exit, "InPoint", {0, 0.1f, 0});
    exit.SetActive(false);
    return gate;
}

} // namespace

// Assembles the arena in dependency order: the controller with its states, then the pieces,
// capsules, displacer and portals it is joined to. Empty part handles and a null `bossPortal` are
// accepted, while `game` must exist. Every field of the returned struct is set, whichever parts
// were missing.
ArenaRig::Built ArenaRig::Build(engine::Scene& scene, const Parts& parts, Game& game, Portal* bossPortal) {
    Built built;
    engine::GameObject& root = scene.CreateObject("BossArena");
    root.AddComponent<BossArena>();
    auto& arena = root.AddComponent<ArenaController>();
    // The states sit on the same object as the controller, one component for each.
    root.AddComponent<ArenaIdleState>();
    root.AddComponent<ArenaEnableDisplacerState>();
    root.AddComponent<ArenaEnableSkeletonState>();
    root.AddComponent<ArenaEnableFinalState>();
    built.arena = &arena;

    // An empty floor handle gives null here. In the loops below, an empty handle still adds a null
    // entry, so the arena's lists keep the same length and indices as the parts' lists, and users
    // of the lists must expect nulls.
    arena.Floor = Harmful<Floor>(scene, parts.floor);
    for (const auto& p : parts.platforms)
        arena.Platforms.emplace_back(Harmful<Platform>(scene, p));
    for (const auto& p : parts.movingPlatforms)
        arena.MovingPlatforms.emplace_back(Harmful<Platform>(scene, p));
    // The skeleton and both waypoint sets are passed on as they came, empty or not; nothing is
    // built in their place.
    arena.SkeletonController = parts.skeleton;
    arena.ClockwiseWaypoints = parts.clockwiseWaypoints;
    arena.CounterClockwiseWaypoints = parts.counterClockwiseWaypoints;

    engine::GameObject& capsules = scene.CreateObject("Capsules");
    auto& controller = capsules.AddComponent<CapsulesController>();
    // The first two capsules are working components with an animator and a broken picture. The
    // third and fourth are plain sprites of an empty capsule, with no component behind them, so
    // nothing can break them.
    controller.Capsule1 = &Capsule<Capsule1>(scene, capsules, "Capsule1", T::kCapsule1X);
    controller.Capsule2 = &Capsule<Capsule2>(scene, capsules, "Capsule2", T::kCapsule2X);
    controller.Capsule3 = &Sprite(scene, &capsules, "Capsule3", "Sprites/Arena/Capsule/CapsuleEmpty",
                                  {T::kCapsule3X, T::kFloorY, 0.5f}, SortingLayers::Decor);
    controller.Capsule4 = &Sprite(scene, &capsules, "Capsule4", "Sprites/Arena/Capsule/CapsuleEmpty",
                                  {T::kCapsule4X, T::kFloorY, 0.5f}, SortingLayers::Decor);
    arena.CapsulesController = &controller;
    built.capsules = &controller;

    // The displacer stands at the first capsule's x on the floor, at depth 0 while the capsules
    // are at 0.5. Moving kCapsule1X moves both together.
    DisplacerController& displacer = DisplacerPrefab::Build(scene, {T::kCapsule1X, T::kFloorY, 0});
    arena.DisplacerController = &displacer;
    built.displacer = &displacer;

    engine::Resources& resources = scene.engine().resources();
    // Built even when there is no boss portal to lead here, so `built.arrival` is valid in either
    // case.
    Portal& arrival = Arrival(scene, "BossPortalExit", T::kPlayerArrives);
    built.arrival = &arrival;
    // The link runs one way: the boss portal learns its far side and landing point, while the
    // arrival gets no `inPoint`, `twyse` or dialog of its own.
    if (bossPortal) {
        bossPortal->inPoint = arrival.gameObject().FindChild("InPoint");
        bossPortal->twyse = &arrival;
        bossPortal->dialog = Dialog::Load(resources, "Dialogs/BossPortal");
    }

    engine::GameObject& out =
        Sprite(scene, nullptr, "BossPortalEndIn", "Sprites/World/Portal/Portal1",
               {T::kEndPortalAt.x, T::kEndPortalAt.y + 0.4f, -0.5f}, SortingLayers::Items);
    // The layer and the trigger are what make this an entrance; the objects made by Arrival have
    // neither. The trigger rises from the object's origin: 3 high with its middle at 1.5 it spans
    // 0 to 3, and 0.8 to each side.
    out.SetLayer(GameLayers::Number(GameLayer::Portal));
    SceneKit::Trigger(out, {1.6f, 3.0f}, {0, 1.5f});
    auto& outAnimator = out.AddComponent<engine::Animator>();
    outAnimator.LoadController("Animators/Portal");
    auto& endPortal = out.AddComponent<Portal>();
    endPortal.animator = &outAnimator;
    // Selects the end area's camera borders for this passage, since its exit lies outside the
    // arena.
    endPortal.borders = CameraEffect::Borders::End;
    Portal& endArrival = Arrival(scene, "EndPortalExit", T::kPlayerArrivesAtEnd);
    endPortal.inPoint = endArrival.gameObject().FindChild("InPoint");
    endPortal.twyse = &endArrival;
    endPortal.dialog = Dialog::Load(resources, "Dialogs/EndPortal");
    // Hidden after its components and links are set. The handle given to `game` below is the way
    // to show it later, so the portal needs no more setup at that moment.
    out.SetActive(false);
    game.BossPortalEndIn = &out;
    built.endPortal = &endPortal;
    built.endArrival = &endArrival;
    return built;
}

// Builds plain replacements and a skeleton. Both waypoint handles stay empty, so the controller
// receives none from these parts.
ArenaRig::Parts ArenaRig::StandIn(engine::Scene& scene) {
    Parts parts;
    engine::GameObject& root = scene.CreateObject("Arena StandIn");
    // `top` is the middle of the top face and the box hangs below it, unlike ArenaGeometry, where
    // the origin is the middle of the solid. Relay reads the box's offset, so it finds the top
    // either way: a box 0.4 high at -0.2 has its top at 0.
    const auto solid = [&](const char* name, const char* sprite, GameLayer layer, glm::vec2 top,
                           glm::vec2 size) {
        engine::GameObject& o = Sprite(scene, &root, name, sprite, {top.x, top.y, 0}, SortingLayers::Street);
        o.SetLayer(GameLayers::Number(layer));
        SceneKit::Box(o, size, {0, -size.y * 0.5f});
        return engine::Handle<engine::GameObject>(&o);
    };
    // Here the floor spans just the gap between the inner faces, and the walls stand beside it,
    // not on its ends.
    const float width = T::kRightWallX - T::kLeftWallX;
    parts.floor = solid("ArenaFloor", "Sprites/Arena/Floor", GameLayer::Ground, {T::kCenterX, T::kFloorY},
                        {width, 1.0f});
    // The walls are also given by their top, so a full height above the floor puts their feet at
    // the floor's level. Their handles are dropped, as Parts has no place for them.
    const float wallTop = T::kFloorY + T::kWallHeight;
    solid("ArenaWallLeft", "Sprites/Arena/Wall", GameLayer::Ground,
          {T::kLeftWallX - T::kWallThickness * 0.5f, wallTop}, {T::kWallThickness, T::kWallHeight});
    solid("ArenaWallRight", "Sprites/Arena/Wall", GameLayer::Ground,
          {T::kRightWallX + T::kWallThickness * 0.5f, wallTop}, {T::kWallThickness, T::kWallHeight});
    parts.platforms.push_back(solid("Roof1Left", "Sprites/Arena/Platform4", GameLayer::Roof1,
                                    {T::kRoof1LeftX, T::kRoof1Y}, {T::kRoof1Width, T::kPlatformThickness}));
    parts.platforms.push_back(solid("Roof1Right", "Sprites/Arena/Platform4", GameLayer::Roof1,
                                    {T::kRoof1RightX, T::kRoof1Y}, {T::kRoof1Width, T::kPlatformThickness}));
    parts.platforms.push_back(solid("Roof2", "Sprites/Arena/Platform5", GameLayer::Roof2,
                                    {T::kRoof2X, T::kRoof2Y}, {T::kRoof2Width, T::kPlatformThickness}));
    // The box is centred across its width, so the half turn below leaves the solid where it was
    // and changes only the facing. It must be turned before anything relies on its direction.
    engine::Handle<engine::GameObject> left =
        solid("MovingLeft", "Sprites/Arena/Platform2", GameLayer::Roof1, {T::kMovingLeftX, T::kMovingY},
              {T::kMovingWidth, T::kPlatformThickness});
    // The two shift apart: the left one faces left.
    left->SetEulerAngles({0, 180, 0});
    // The left platform goes in before the right one, the same order as
    // `ArenaGeometry::Built::movingPlatforms`, so an index means the same side with either set of
    // parts.
    parts.movingPlatforms.push_back(left);
    parts.skeleton = &SkeletonPrefab::Build(scene);
    parts.movingPlatforms.push_back(solid("MovingRight", "Sprites/Arena/Platform2", GameLayer::Roof1,
                                          {T::kMovingRightX, T::kMovingY},
                                          {T::kMovingWidth, T::kPlatformThickness}));
    return parts;
}
