// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Ui/GuiPointerListener.h"
#include "Code/Ui/InputManager.h"
#include "Code/Ui/UiPanelControler.h"
#include "Code/Utilits/EventBus.h"
#include "engine/core/Core.h"
#include "engine/platform/InputSystem.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <functional>
#include <memory>

namespace gametest {

// An engine as the application sets it up (input, drawing on the null
// back-end, the interface), an in-memory preference store, and one scene built by the test.
struct UiGameWorld {
    // Must stay the first member: the three references below are initialised in order of
    // declaration, and each calls into this engine.
    engine::Engine engine;
    engine::InputSystem& input = engine.AddSystem<engine::InputSystem>();
    engine::RenderSystem& render = engine.AddSystem<engine::RenderSystem>();
    engine::ui::UiSystem& ui = engine.AddSystem<engine::ui::UiSystem>(engine);

    // The key records and the event bus are static, so whatever an earlier test left is cleared
    // before anything is built. The preference store is in place before the scene loads, for
    // components that look for it then. The scene is loaded before the constructor returns, so
    // pointers filled in by `build` can be used straight away.
    explicit UiGameWorld(std::function<void(engine::Scene&)> build) {
        InputManager::ResetAll();
        EventBus::ClearAllForTests();
        engine.SetService(std::make_shared<engine::PreferenceStore>());
        engine.AddScene(std::move(build));
        engine.LoadSceneNow(0);
    }
    // The engine goes down first, while its components may still touch the keys and the bus. The
    // statics are cleared after that, so nothing written during the shutdown reaches the next
    // test.
    ~UiGameWorld() {
        engine.Shutdown();
        InputManager::ResetAll();
        EventBus::ClearAllForTests();
    }
    void Step(int frames = 1) { engine.StepFrames(frames, 1.0 / 60.0); }
    // Events wait in the input system until the next Step, so a press and a release pushed
    // together fall into the same frame.
    void Push(const engine::InputEvent& e) { input.Push(e); }
    void Down(int id, glm::vec2 p) { Push(engine::InputEvent::PointerDown(id, p)); }
    void Drag(int id, glm::vec2 p) { Push(engine::InputEvent::PointerMove(id, p)); }
    void Up(int id, glm::vec2 p) { Push(engine::InputEvent::PointerUp(id, p)); }
    void Key(engine::Scancode key, bool down) { Push(engine::InputEvent::Key(key, down)); }
};

inline engine::GameObject& MakeCanvas(engine::Scene& s) {
    engine::GameObject& o = s.CreateObject("Canvas");
    o.AddComponent<engine::ui::Canvas>();
    return o;
}

// A square image at `at` (design pixels, top-left) that catches pointers.
inline engine::GameObject& MakeArea(engine::Scene& s, engine::GameObject& parent, const char* name,
                                    glm::vec2 at, glm::vec2 size) {
    engine::GameObject& o = s.CreateObject(name, &parent);
    // With anchor and pivot both at zero, `at` is the corner itself: {1000, 900} with size {150,
    // 150} covers x 1000 to 1150 and y 900 to 1050.
    o.AddComponent<engine::ui::RectTransform>().Place({0, 0}, at, size, {0, 0});
    o.AddComponent<engine::ui::Image>();
    return o;
}

} // namespace gametest
