// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Core.h"
#include "engine/platform/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PointerDragHandler.h"
#include "engine/ui/PointerUpHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <functional>
#include <string>
#include <vector>

namespace uitest {

// An engine with input, drawing (null back-end) and the interface, and one scene built by the test.
struct UiWorld {
    // Stays the first member: the references below are set by calling AddSystem on it, and members
    // are initialised in the order they are declared.
    engine::Engine engine;
    engine::InputSystem& input = engine.AddSystem<engine::InputSystem>();
    engine::RenderSystem& render = engine.AddSystem<engine::RenderSystem>();
    engine::ui::UiSystem& ui = engine.AddSystem<engine::ui::UiSystem>(engine);

    explicit UiWorld(std::function<void(engine::Scene&)> build) {
        // The systems are already in place here, because member initialisers run before the
        // constructor's body. The build function has run by the time the constructor returns, so a
        // test can use at once the pointers it filled in.
        engine.AddScene(std::move(build));
        engine.LoadSceneNow(0);
    }
    // One frame is a sixtieth of a second, so Step(60) plays one second. Down, Drag and Up only
    // push an event; a test calls Step afterwards to have it handled.
    void Step(int frames = 1) { engine.StepFrames(frames, 1.0 / 60.0); }
    void Down(int id, glm::vec2 p) { input.Push(engine::InputEvent::PointerDown(id, p)); }
    void Drag(int id, glm::vec2 p) { input.Push(engine::InputEvent::PointerMove(id, p)); }
    void Up(int id, glm::vec2 p) { input.Push(engine::InputEvent::PointerUp(id, p)); }
    // A whole press and release within one frame.
    void Tap(int id, glm::vec2 p) {
        Down(id, p);
        Up(id, p);
        Step();
    }
};

inline engine::GameObject& MakeCanvas(engine::Scene& s, const char* name = "Canvas", int sortOrder = 0) {
    engine::GameObject& o = s.CreateObject(name);
    o.AddComponent<engine::ui::Canvas>().sortOrder = sortOrder;
    return o;
}

// An element with its top-left corner at `at` (canvas units from the parent's top-left).
inline engine::GameObject& MakeElement(engine::Scene& s, engine::GameObject& parent, const char* name,
                                       glm::vec2 at, glm::vec2 size) {
    engine::GameObject& o = s.CreateObject(name, &parent);
    // The first {0, 0} pins the element to the parent's corner and the last makes its own top-left
    // corner the point that is placed, so `at` {60, 40} with size {100, 20} covers x 60 to 160 and
    // y 40 to 60.
    o.AddComponent<engine::ui::RectTransform>().Place({0, 0}, at, size, {0, 0});
    return o;
}

inline engine::ui::Image& MakeImage(engine::Scene& s, engine::GameObject& parent, const char* name,
                                    glm::vec2 at, glm::vec2 size, glm::vec4 color = {1, 1, 1, 1}) {
    auto& image = MakeElement(s, parent, name, at, size).AddComponent<engine::ui::Image>();
    image.color = color;
    return image;
}

// Writes every pointer event it takes into a shared list, named by its object.
class PointerRecorder final : public engine::Component,
                              public engine::ui::PointerDownHandler,
                              public engine::ui::PointerUpHandler,
                              public engine::ui::PointerDragHandler,
                              public engine::ui::PointerClickHandler {
public:
    // Not owned, and may stay null, in which case events are taken but not noted. Recorders given
    // the same list show the order of events across their objects.
    std::vector<std::string>* log = nullptr;
    void OnPointerDown(const engine::ui::PointerEventData& d) override { Note("down", d); }
    void OnPointerUp(const engine::ui::PointerEventData& d) override { Note("up", d); }
    void OnDrag(const engine::ui::PointerEventData& d) override { Note("drag", d); }
    void OnPointerClick(const engine::ui::PointerEventData& d) override { Note("click", d); }

private:
    void Note(const char* what, const engine::ui::PointerEventData& d) {
        // An object called "Box" pressed by pointer 0 adds "Box down 0".
        if (log) log->push_back(gameObject().name() + " " + what + " " + std::to_string(d.pointerId));
    }
};

} // namespace uitest
