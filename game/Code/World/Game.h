#pragma once
#include "Code/Camera/CameraEffect.h"
#include "Code/Utilits/PatternService.h"

#include <cstdint>

class SaveLoadSettings;

// The run controller. So far it holds the run's pause flag and speeds, stops
// the world when a portal is entered, and saves the settings when the scene goes.
class Game final : public SceneService<Game> {
public:
    int ExecutionOrder() const override { return -100; }
    ~Game() override;

    bool isPause = true;
    float objectSpeed = 0;
    float objectSpeedBooster = 0;
    int32_t score = 0;

    void BossPortalActive(CameraEffect::Borders borders);

protected:
    void OnCreateService() override;
    void OnDestroyService() override;

private:
    engine::Handle<SaveLoadSettings> _saveLoadSettings;
};
