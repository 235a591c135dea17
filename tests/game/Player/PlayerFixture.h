// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real player prefab on a small street of floor tiles, with the services it needs.
#include "game/World/StreetFixture.h"

#include "Code/Abstractions/Strike.h"
#include "Code/Ui/InputManager.h"
#include "Code/Units/Player/HurtWindow.h"
#include "Code/Units/Player/PlayerControler.h"
#include "Scene/Player/PlayerPrefab.h"
#include "Scene/Street/StreetPieces.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include <utility>

namespace playertest {

class PlayerFixture : public streettest::StreetFixture {
protected:
    PlayerFixture() { engine.resources().SetAssetRoot(LL_TEST_ASSET_DIR); }

    // A virtual key pressed for one frame, as the control panel would (it clears the frame flags).
    void Tap(InputManager::BoolSteck& key) {
        InputManager::Press(key);
        Frames(1);
        InputManager::Release(key);
        InputManager::ClearFrameFlags();
    }

    // Floor tiles from x -10 to `to`, except the gaps listed (x of the tile's centre).
    void BuildPlayerStreet(std::vector<float> gaps = {}, std::function<void(engine::Scene&)> more = {},
                           float to = 30) {
        BuildStreet(
            4, {}, [this, gaps = std::move(gaps), more = std::move(more), to](engine::Scene& s, Game& g) {
                for (float x = -10; x <= to; x += 2) {
                    engine::GameObject& tile = s.CreateObject(
                        std::find(gaps.begin(), gaps.end(), x) == gaps.end() ? "FloorTile" : "EmptyTile");
                    tile.SetLocalPosition({x, 0, 0});
                    const bool gap = std::find(gaps.begin(), gaps.end(), x) != gaps.end();
                    (gap ? StreetPieces::EmptyTile() : StreetPieces::FloorTile())(tile);
                }
                const PlayerPrefab::Built built = PlayerPrefab::Build(s);
                playerObject = built.player;
                g.advertising = &s.CreateObject("AdvertisingWindow");
                g.advertising->SetActive(false);
                g.deadMenu = &s.CreateObject("DeadMenu");
                g.deadMenu->SetActive(false);
                if (more) more(s);
            });
        player = playerObject->GetComponent<PlayerControler>();
        game->isPause = false;
        Frames(30); // settle on the street
    }
    // An enemy's blow on the player, as a strike or a shot delivers it.
    void EnemyBlow() {
        Strike::Deliver(*playerObject->GetComponent<engine::Collider>(), 1, DeathType::fireBollet, true);
    }
    // `n` enemy blows, each once the hurt window the one before opened is over.
    void EnemyBlows(int n) {
        for (int i = 0; i < n; ++i) {
            if (i > 0) Frames(kHurtWindowFrames);
            EnemyBlow();
        }
    }
    static constexpr int kHurtWindowFrames = static_cast<int>(HurtWindow::kTime * 60) + 2;
    std::string State() const { return player->state ? player->state->TypeName() : ""; }
    float X() const { return playerObject->position().x; }
    float Y() const { return playerObject->position().y; }

    engine::GameObject* playerObject = nullptr;
    PlayerControler* player = nullptr;
};

} // namespace playertest
