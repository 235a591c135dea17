// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Ui/MenuControler.h"
#include "Code/Ui/SettigsControler.h"
#include "Scene/Screens/ScreenKit.h"
#include "Scene/Screens/Screens.h"
#include "SoundScripts/VCA_CONTROL.h"
#include "SoundScripts/VCA_TOGGLE.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace {

// A volume slider from 0 to 100 in whole steps, moving its VCA as it is dragged.
engine::ui::Slider& Volume(engine::Scene& s, engine::GameObject& window, const char* name, const char* label,
                           const char* vca, float y) {
    // `y` is the row's offset from the window's middle, growing downwards, so -160 stands above
    // -20.
    auto& slider = ScreenKit::Slider(s, window, name, label, {0, y}, 1080);
    slider.SetRange(0, 100);
    slider.SetWholeNumbers(true);
    // The range is set first, so that 100 is its top end. Setting the value without notifying
    // keeps this starting position from counting as a change made by the player.
    slider.SetValueWithoutNotify(100);
    // The control sits on the slider's own object because `Send` below addresses "SetVolume" to
    // that object. It needs both the VCA's name and the slider.
    auto& control = slider.gameObject().AddComponent<VCA_CONTROL>();
    control.VcaName = vca;
    control.slider = slider;
    ScreenKit::Send(slider, slider.gameObject(), "SetVolume");
    return slider;
}

// A sound on/off check box, switching its VCA at once: a VCA of its own over the volume's
// buses, so switching on brings back the slider's volume.
engine::ui::Toggle& Switch(engine::Scene& s, engine::GameObject& window, const char* name, const char* label,
                           const char* vca, float x) {
    // Both switches share the height 110, below the two sliders, so only `x` tells them apart.
    auto& toggle = ScreenKit::Toggle(s, window, name, label, {x, 110}, 500);
    toggle.SetIsOnWithoutNotify(true);
    auto& control = toggle.gameObject().AddComponent<VCA_TOGGLE>();
    control.VcatoggleName = vca;
    control.toggle = toggle;
    // Wired as the slider is: the message goes to the toggle's own object, where the VCA_TOGGLE
    // was just added.
    ScreenKit::Send(toggle, toggle.gameObject(), "SetToggle");
    return toggle;
}

} // namespace

void Screens::AudioMenu(engine::Scene& s, engine::GameObject& canvas, const Served& to) {
    engine::GameObject& screen = ScreenKit::Screen(s, canvas, "AudioMenu");
    engine::GameObject& window = ScreenKit::Window(s, screen, "Window", "Audio", {1300, 820});
    // Kept in a local as well, since the screen's first focus is set to this slider at the end.
    auto& sound = Volume(s, window, "soundSlider", "Sounds", "Sound", -160);
    to.settings.soundSlider = sound;
    to.settings.musicSlider = Volume(s, window, "musicSlider", "Music", "Music", -20);
    // The icons repeat the sliders' heights, -160 and -20; move a slider and its icon has to move
    // with it.
    ScreenKit::Picture(s, window, "SoundIcon", "Images/Ui/Screens/IconSpeaker", {-590, -160}, {72, 72});
    ScreenKit::Picture(s, window, "MusicIcon", "Images/Ui/Screens/IconNote", {-590, -20}, {72, 72});
    to.settings.soundToggle = Switch(s, window, "soundToggle", "Sounds on", "SoundOn", -270);
    to.settings.musicToggle = Switch(s, window, "musicToggle", "Music on", "MusicOn", 290);

    ScreenKit::ConfirmAndBack(s, window, screen, to.services, "Apply", "SetAudioOptions", "Back",
                              "AudioMenuClose", 290, "Images/Ui/Screens/IconBack");
    ScreenKit::SetFirst(screen, sound);
    // Built hidden; the menus keep the screen so that it can be shown later.
    screen.SetActive(false);
    to.menus.audioMenu = screen;
}
