// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Ui/DeviceHints.h"

#include "Code/Utilits/GameTrace.h"

// Keeps labels and key caps matching the device in use. Add only stores a hint; OnEnable and
// OnFrame go through Follow, which rewrites the labels when the device differs from _shown. A hint
// added while the object shows therefore waits for the next change or enabling.
void DeviceHints::Add(engine::ui::Text& label, Texts texts, engine::GameObject* cap) {
    Hint h;
    h.label = &label;
    h.texts = std::move(texts);
    h.cap = cap;
    _hints.push_back(std::move(h));
}

void DeviceHints::OnEnable() {
    // Forgetting the device makes Follow write every label again, even if it is the same one.
    _shown.reset();
    Follow();
}

void DeviceHints::OnFrame() {
    Follow();
}

void DeviceHints::Follow() {
    const DeviceInUse* hand = device.Get();
    const DeviceInUse::Device now = hand ? hand->device() : DeviceInUse::Device::Touch;
    if (_shown == now) return;
    _shown = now;
    const auto index = static_cast<size_t>(now);
    for (Hint& h : _hints) {
        const std::string& text = h.texts[index];
        if (engine::ui::Text* label = h.label.Get()) {
            if (text.empty())
                label->SetText({});
            else
                label->SetTranslated(text);
        }
        if (engine::GameObject* cap = h.cap.Get()) cap->SetActive(!text.empty());
    }
    GameTrace::Line(gameObject().name(), " shows the controls of the ", DeviceInUse::Name(now));
}
