// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real game scene in a run, as a person plays it: started from the menu, sped up as arches
// speed it up, the stick and the keys pressed through the input system, drawn through the
// null back-end so the camera follows as it does on screen. The street's timers can be
// steered so that it lays only what a test looks at (setting a scene up, as the hooks do).
#include "game/GameFixture.h"

#include "Code/Ui/MenuControler.h"
#include "Code/Units/Player/PlayerControler.h"
#include "Code/World/Game.h"
#include "Scene/GameScene.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/platform/InputEvent.h"
#include "engine/platform/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace runtest {

// A rectangle in design pixels, y down.
struct Box {
    glm::vec2 min{0, 0};
    glm::vec2 max{0, 0};
    bool Overlaps(const Box& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
};

// The gap of a pit on the street: the right edge of its "PitLeft", the left edge of its "PitRight".
struct Pit {
    engine::GameObject* left = nullptr;
    engine::GameObject* right = nullptr;
    float nearEdge() const { return left->position().x + 1.0f; }
    float farEdge() const { return right->position().x - 1.0f; }
};

class RunFixture : public GameFixture {
protected:
    static constexpr float kDt = 1.0f / 60.0f;
    // The body's half width: its front and back are this far from its position.
    static constexpr float kHalfBody = 0.3f;

    RunFixture() {
        input = &engine.AddSystem<engine::InputSystem>();
        engine.AddSystem<engine::AnimationSystem>();
        engine.AddSystem<engine::RenderSystem>();
        engine.AddSystem<engine::ui::UiSystem>(engine);
        engine.resources().SetAssetRoot(LL_TEST_ASSET_DIR);
        engine.random().Seed(7);
        GameScene::Register(engine);
        engine.LoadSceneNow(0);
        Frames(1);
        game = SceneService<Game>::Get(false);
        menus = SceneService<MenuControler>::Find();
        player = engine.scene().FindFirstOfType<PlayerControler>();
        camera = engine.scene().Find("Main Camera")->GetComponent<engine::Camera>();
    }

    // As from the menu with the tutorial off, without the opening dialog; the speed that of a
    // run that has passed arches until `speed` (5 at the first, 0.2 more at each): the arches
    // before the start arch are counted as `--arches` counts them, the start arch is passed by
    // the runner itself, holding the stick right.
    void StartAt(float speed) {
        game->startGameDialog = nullptr;
        menus->StartRun();
        // The control panel's stick takes what is held from its first frame on.
        Frames(1);
        const int earlier = static_cast<int>(std::lround((speed - 5.0f) / 0.2f));
        for (int i = 0; i < earlier; ++i)
            game->NextLvL();
        Stick({1, 0});
        for (int i = 0; i < 600 && game->objectSpeed < speed - 0.01f; ++i)
            Frame();
        ASSERT_NEAR(game->objectSpeed, speed, 0.01f) << "the start arch was passed";
    }

    void Stick(glm::vec2 direction) { input->Push(engine::InputEvent::StickDirection(direction)); }
    // Space pressed in the next frame and released in the one after, as a tap on the keyboard.
    void Jump() {
        input->Push(engine::InputEvent::Key(engine::Scancode::Space, true));
        Frame();
        input->Push(engine::InputEvent::Key(engine::Scancode::Space, false));
    }
    void Frame() {
        if (quiet) Quiet();
        if (wantPit) AskForPit();
        Frames(1);
    }
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(std::lround(s * 60)); ++i)
            Frame();
    }

    // The street lays nothing but its ground, fences and pick-ups: no house, obstacle, enemy,
    // succub or arch (the world keeps its speed), and no pit unless one is asked for.
    void Quiet() {
        game->houseTimer = game->obstacleTimer = game->mobsTimer = game->succubTimer = 100000;
        game->gameTimer = std::min(game->gameTimer, 50.0f);
        if (!wantPit && !game->isEmpty) game->pitTimer = std::max(game->pitTimer, 2);
    }
    // Every step is a pit's slot until the generator's draw lays one.
    void AskForPit() {
        if (JustLaid("PitLeft")) {
            wantPit = false;
            return;
        }
        game->fenceTimer = std::min(game->fenceTimer, 0);
        game->longHouseTimer = std::min(game->longHouseTimer, 0);
        game->pitTimer = std::min(game->pitTimer, 0);
        game->gameTimer = std::max(game->gameTimer, 10.0f);
    }
    // A piece of a pool laid in the last step or two, still by the placing point.
    engine::GameObject* JustLaid(const char* pool) {
        PoolManager::PoolItem* item = std::string_view(pool) == "PitLeft" ? game->pitLeft : game->pitRight;
        if (!item || !item->matherObject.Get()) return nullptr;
        for (engine::GameObject* piece : item->matherObject->children()) {
            if (piece->activeSelf() && piece->position().x > game->worldLong - 4) return piece;
        }
        return nullptr;
    }
    // Asks the street for a pit and plays until both its edges are laid (or the runner is dead).
    Pit NextPit() {
        wantPit = true;
        Pit pit;
        for (int i = 0; i < 3600 && !pit.right && !Dead(); ++i) {
            Frame();
            if (!pit.left) pit.left = JustLaid("PitLeft");
            if (pit.left) {
                engine::GameObject* right = JustLaid("PitRight");
                if (right && right->position().x > pit.left->position().x) pit.right = right;
            }
        }
        return pit;
    }

    float X() const { return player->gameObject().position().x; }
    float Y() const { return player->gameObject().position().y; }
    float ViewRight() const { return camera->viewCentre().x + camera->viewHalfExtents().x; }
    float ViewBottom() const { return camera->viewCentre().y - camera->viewHalfExtents().y; }
    bool Dead() const { return player->inDeathState || player->hp <= 0; }

    Box ToDesign(glm::vec2 worldMin, glm::vec2 worldMax) {
        const glm::vec2 a = camera->WorldToDesignPoint({worldMin.x, worldMax.y, 0});
        const glm::vec2 b = camera->WorldToDesignPoint({worldMax.x, worldMin.y, 0});
        return {glm::min(a, b), glm::max(a, b)};
    }
    // The rectangle the runner's picture covers, in design pixels.
    Box RunnerBox() {
        const engine::SpriteRenderer* visual =
            player->gameObject().GetComponentInChildren<engine::SpriteRenderer>();
        const engine::Sprite* sprite = visual ? visual->sprite.get() : nullptr;
        const glm::vec3 at = visual ? visual->gameObject().position() : player->gameObject().position();
        const glm::vec2 size = sprite ? sprite->worldSize() : glm::vec2{2, 2};
        const glm::vec2 pivot = sprite ? sprite->pivot() : glm::vec2{0.5f, 0};
        const glm::vec2 min{at.x - pivot.x * size.x, at.y - pivot.y * size.y};
        return ToDesign(min, min + size);
    }
    // Every shown element of the control panel (the stick's area, ring and knob, the buttons,
    // the drone's count and the ultimate's gauge), by name, in design pixels.
    std::vector<std::pair<std::string, Box>> Controls() {
        std::vector<std::pair<std::string, Box>> found;
        const engine::GameObject* panel = engine.scene().Find("Control Panel");
        if (!panel) return found;
        std::vector<const engine::GameObject*> open{panel};
        while (!open.empty()) {
            const engine::GameObject* o = open.back();
            open.pop_back();
            for (const engine::GameObject* c : o->children()) {
                if (!c->activeInHierarchy()) continue;
                open.push_back(c);
                if (const auto* r = c->GetComponent<engine::ui::RectTransform>()) {
                    const engine::ui::Rect rect = r->designRect();
                    found.push_back({c->name(), {rect.min, rect.max()}});
                }
            }
        }
        return found;
    }

    engine::InputSystem* input = nullptr;
    Game* game = nullptr;
    MenuControler* menus = nullptr;
    PlayerControler* player = nullptr;
    engine::Camera* camera = nullptr;
    bool quiet = true;
    bool wantPit = false;
};

} // namespace runtest
