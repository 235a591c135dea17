// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Utilits/PatternService.h"

namespace engine {
class PreferenceStore;
}

// Copies the stored part of Data from the preference store when the scene
// loads, and back into it when asked. Created before anything else reads Data.
class SaveLoadSettings final : public SceneService<SaveLoadSettings> {
public:
    int ExecutionOrder() const override { return -1000; }

    void Save();
    void Load();

protected:
    void OnCreateService() override;
    void OnDestroyService() override;

private:
    engine::PreferenceStore& Store();
};
