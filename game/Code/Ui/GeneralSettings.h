// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Utilits/PatternService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <array>
#include <cstdint>

namespace engine {
class WindowControl;
}

// The options' general page: fullscreen, the window's size, the frame-rate counter and the pads'
// rumble (its reduced motion box is the settings' service's). Each box and button applies and
// saves at once, as the page has no apply button; the saved window settings are given to the
// window once a launch, as the first scene loads, before the window opens.
class GeneralSettings final : public SceneService<GeneralSettings> {
public:
    // The window sizes the page offers, in percent of 1280 x 720, in the order a press steps
    // through them; 0 is the largest window the display holds.
    static constexpr std::array<int32_t, 4> kWindowScales{100, 150, 200, 0};
    static constexpr int32_t kMostWindowScale = 200;

    engine::Handle<engine::ui::Toggle> fullscreenToggle;
    // Steps through the sizes; its label names the one in force.
    engine::Handle<engine::ui::Button> windowSizeButton;
    engine::Handle<engine::ui::Text> windowSizeLabel;
    engine::Handle<engine::ui::Toggle> frameRateToggle;
    engine::Handle<engine::ui::Toggle> rumbleToggle;
    // The frame-rate counter's canvas, shown while the setting is on.
    engine::Handle<engine::GameObject> frameRate;

    // The page's controls show the settings (fullscreen as the window is: F11 and --fullscreen
    // switch it too). Called as the page opens.
    void SetGeneralUi();
    // The boxes' changes (1 or 0) and the size button's press.
    void SetFullscreen(int on);
    void NextWindowSize();
    void SetFrameRateShown(int on);
    void SetRumble(int on);

    // How the page names a size: "1x", "1.5x", "2x", "Fit".
    static const char* WindowSizeName(int32_t scale);
    // A stored size as the window control takes it.
    static float WindowScaleOf(int32_t scale);

    void DescribeMessages(engine::MessageTable& table) override;
    ~GeneralSettings() override;

protected:
    void OnCreateService() override;
    void OnDestroyService() override;

private:
    void FullscreenSwitched(bool on);
    void Save();
    void ShowWindowSize();
    void Unsubscribe();

    // The engine's window control this service listens to, while it does.
    engine::WindowControl* _window = nullptr;
};
