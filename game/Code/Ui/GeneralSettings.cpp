// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Ui/GeneralSettings.h"

#include "Code/Utilits/GameTrace.h"
#include "Code/World/Data.h"
#include "Code/World/SaveLoadSettings.h"
#include "engine/platform/WindowControl.h"

#include <algorithm>
#include <cstdio>

namespace {

// Keeps the stored values in Data, the engine's window and the page's controls in step.
// OnCreateService applies the stored window settings and subscribes to the window's fullscreen
// event; after that each setter writes Data, applies the value where there is something to apply,
// and saves through SaveLoadSettings. SetGeneralUi goes the other way, from the settings to the
// boxes, without notifying, so that showing a value does not count as a change.
const char* OnOff(bool on) {
    return on ? "on" : "off";
}

} // namespace

// The cases must follow kWindowScales: a size added there reads "?" on the page until it has a
// name here.
const char* GeneralSettings::WindowSizeName(int32_t scale) {
    switch (scale) {
    case 100:
        return "1x";
    case 150:
        return "1.5x";
    case 200:
        return "2x";
    case 0:
        return "Fit";
    default:
        return "?";
    }
}

// A stored 150 becomes 1.5; 0 is a marker, not a factor, and must become kFit before the division.
float GeneralSettings::WindowScaleOf(int32_t scale) {
    return scale == 0 ? engine::WindowControl::kFit : static_cast<float>(scale) / 100.0f;
}

void GeneralSettings::OnCreateService() {
    _window = engine().GetService<engine::WindowControl>();
    if (_window) {
        // Once a launch: a restart must not undo --fullscreen, nor an F11 the setting follows anyway.
        if (!Data::windowSettingsApplied) {
            _window->SetFullscreen(Data::fullscreen);
            _window->SetScale(WindowScaleOf(Data::windowScale));
            GameTrace::Line("window settings applied: fullscreen ", OnOff(Data::fullscreen), ", size ",
                            WindowSizeName(Data::windowScale));
        }
        _window->fullscreenSwitched.Add(this, &GeneralSettings::FullscreenSwitched);
    }
    // Set even when there is no window control, so a later scene does not apply the settings
    // either.
    Data::windowSettingsApplied = true;
    if (engine::GameObject* counter = frameRate.Get()) counter->SetActive(Data::showFrameRate);
    SetGeneralUi();
}

void GeneralSettings::OnDestroyService() {
    Unsubscribe();
}

GeneralSettings::~GeneralSettings() {
    Unsubscribe();
}

// Clearing _window makes a second call do nothing, so OnDestroyService and the destructor can both
// call it, in that order or with the first left out.
void GeneralSettings::Unsubscribe() {
    if (_window) _window->fullscreenSwitched.Remove(this, &GeneralSettings::FullscreenSwitched);
    _window = nullptr;
}

void GeneralSettings::SetGeneralUi() {
    // The window's own state wins over the stored one, which serves only when there is no window
    // control.
    const bool fullscreen = _window ? _window->fullscreen() : Data::fullscreen;
    if (engine::ui::Toggle* box = fullscreenToggle.Get()) box->SetIsOnWithoutNotify(fullscreen);
    if (engine::ui::Toggle* box = frameRateToggle.Get()) box->SetIsOnWithoutNotify(Data::showFrameRate);
    if (engine::ui::Toggle* box = rumbleToggle.Get()) box->SetIsOnWithoutNotify(Data::rumble);
    ShowWindowSize();
}

void GeneralSettings::ShowWindowSize() {
    engine::ui::Text* label = windowSizeLabel.Get();
    if (!label) return;
    char text[48];
    std::snprintf(text, sizeof text, "Window size: %s", WindowSizeName(Data::windowScale));
    label->SetText(text);
}

void GeneralSettings::SetFullscreen(int on) {
    // Only 1 means on; any other number turns it off.
    Data::fullscreen = on == 1;
    if (_window) _window->SetFullscreen(Data::fullscreen);
    Save();
    GameTrace::Line("fullscreen ", OnOff(Data::fullscreen), ", saved");
}

void GeneralSettings::FullscreenSwitched(bool on) {
    Data::fullscreen = on;
    // Without notifying, as the window has already switched and the box's change would ask for it
    // again.
    if (engine::ui::Toggle* box = fullscreenToggle.Get()) box->SetIsOnWithoutNotify(on);
    Save();
    GameTrace::Line("fullscreen switched by its key: ", OnOff(on), ", saved");
}

// From 100, at index 0, the next is (0 + 1) % 4 = 1, which is 150; from 0, at index 3, it is 4 % 4
// = 0, back to 100. A stored size that is not in the list starts over at 100.
void GeneralSettings::NextWindowSize() {
    const auto* at = std::find(kWindowScales.begin(), kWindowScales.end(), Data::windowScale);
    const size_t next = at == kWindowScales.end()
                            ? 0
                            : static_cast<size_t>(at - kWindowScales.begin() + 1) % kWindowScales.size();
    Data::windowScale = kWindowScales[next];
    if (_window) _window->SetScale(WindowScaleOf(Data::windowScale));
    ShowWindowSize();
    Save();
    GameTrace::Line("window size ", WindowSizeName(Data::windowScale), ", saved");
}

void GeneralSettings::SetFrameRateShown(int on) {
    Data::showFrameRate = on == 1;
    if (engine::GameObject* counter = frameRate.Get()) counter->SetActive(Data::showFrameRate);
    Save();
    GameTrace::Line("frame rate counter ", OnOff(Data::showFrameRate), ", saved");
}

void GeneralSettings::SetRumble(int on) {
    Data::rumble = on == 1;
    Save();
    GameTrace::Line("pad rumble ", OnOff(Data::rumble), ", saved");
}

void GeneralSettings::Save() {
    // Without the settings service the change still holds in Data, but is not saved from here.
    if (SaveLoadSettings* saves = SceneService<SaveLoadSettings>::Find()) saves->Save();
}

void GeneralSettings::DescribeMessages(engine::MessageTable& table) {
    SceneService<GeneralSettings>::DescribeMessages(table);
    table.Add("SetGeneralUi", &GeneralSettings::SetGeneralUi);
    table.Add("SetFullscreen", &GeneralSettings::SetFullscreen);
    table.Add("NextWindowSize", &GeneralSettings::NextWindowSize);
    table.Add("SetFrameRateShown", &GeneralSettings::SetFrameRateShown);
    table.Add("SetRumble", &GeneralSettings::SetRumble);
}
