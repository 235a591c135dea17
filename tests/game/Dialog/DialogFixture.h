// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "game/GameFixture.h"

#include "Code/Abstractions/AbstractUnit.h"
#include "Code/ScripteblObject/Dialog.h"
#include "Code/Ui/MenuControler.h"
#include "Code/Ui/TextService.h"
#include "Code/Utilits/GameTrace.h"
#include "Code/Utilits/PoolManager.h"
#include "Code/World/Game.h"
#include "Code/World/SaveLoadSettings.h"
#include "Scene/Player/SpeechCloud.h"

#include <array>
#include <string>
#include <vector>

// A unit that only speaks.
class Talker final : public AbstractUnit {};

// The services a dialog needs and two speakers with their clouds, "Runner" and "Drone".
class DialogFixture : public GameFixture {
public:
    // One stretch of frames with the same thing shown and the same pause.
    struct Stretch {
        std::string shown;
        bool paused = false;
        int frames = 0;
    };

protected:
    DialogFixture() { engine.resources().SetAssetRoot(LL_TEST_ASSET_DIR); }
    ~DialogFixture() override { GameTrace::enabled() = false; }

    void Build() {
        Load([this](engine::Scene& s) {
            engine::GameObject& services = s.CreateObject("Services");
            services.AddComponent<SaveLoadSettings>();
            services.AddComponent<PoolManager>();
            services.AddComponent<MenuControler>();
            text = &services.AddComponent<TextService>();
            game = &s.CreateObject("Game").AddComponent<Game>();
            for (size_t i = 0; i < kNames.size(); ++i) {
                engine::GameObject& speaker = s.CreateObject(kNames[i]);
                auto& unit = speaker.AddComponent<Talker>();
                SpeechCloud::Build(s, speaker, {0, 2, 0});
                clouds[i] = unit.messegeCloud;
                labels[i] = unit.messege;
            }
        });
        Frames(1);
        log.Clear();
    }

    static Dialog Talk(std::vector<int> order, std::vector<std::string> first,
                       std::vector<std::string> second = {}, int delay = 1) {
        Dialog d;
        d.dialogName = "Talk";
        d.startingDelay = delay;
        d.firstActor = "Runner";
        d.secondActor = second.empty() ? Dialog::kNoActor : "Drone";
        d.order = std::move(order);
        d.firstActorWords = std::move(first);
        d.secondActorWords = std::move(second);
        return d;
    }

    // What the clouds show in a frame: "" for nothing, else "Speaker: line"; "many" when more
    // than one cloud is up.
    std::string Shown() const {
        std::string shown;
        int up = 0;
        for (size_t i = 0; i < kNames.size(); ++i) {
            if (!clouds[i]->activeSelf()) continue;
            ++up;
            shown = std::string(kNames[i]) + ": " + labels[i]->text();
        }
        return up > 1 ? "many" : shown;
    }

    // Plays `frames` frames at 1/60 s and tells what was shown, stretch by stretch.
    std::vector<Stretch> Watch(int frames) {
        std::vector<Stretch> seen;
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            const std::string shown = Shown();
            if (seen.empty() || seen.back().shown != shown || seen.back().paused != game->isPause)
                seen.push_back({shown, game->isPause, 0});
            ++seen.back().frames;
        }
        return seen;
    }

    static constexpr std::array<const char*, 2> kNames{"Runner", "Drone"};
    std::array<engine::Handle<engine::GameObject>, 2> clouds;
    std::array<engine::Handle<engine::ui::Text>, 2> labels;
    TextService* text = nullptr;
    Game* game = nullptr;
};
