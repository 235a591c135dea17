#pragma once
#include "engine/core/EngineSystem.h"
#include "engine/core/Handle.h"
#include "engine/platform/InputEvent.h"
#include "engine/ui/OrthographicProjection.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiBitmap.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiDrawTarget.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class Component;
class Engine;
class GameObject;
class InputSystem;
} // namespace engine

namespace engine::ui {

class Canvas;
class FontLibrary;
class Graphic;
class InputField;
struct ElementLayout;

// The interface's part of the frame. In step 1 it takes the pointer events
// from the input system and hands them to the elements: a down goes to the
// top-most element under the pointer that takes it, and that pointer's drags
// and up go to the same element wherever the pointer is (capture); a click is
// a down and an up on the same element. Each pointer is followed on its own,
// so several fingers work several controls at once. Typed text goes to the
// text field with the focus. In step 5 the canvases are drawn, in sort order.
// Add it after the input system: `engine.AddSystem<ui::UiSystem>(engine)`.
class UiSystem final : public EngineSystem {
public:
    static constexpr glm::vec2 kDesignSize{1920, 1080};

    explicit UiSystem(Engine& engine);
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    Engine& engine() const { return _engine; }

    // The screen the canvases lay out against, in design pixels.
    glm::vec2 screenSize() const { return _screenSize; }
    void SetScreenSize(glm::vec2 size);

    // The camera's view for world positions of interface elements. Until a
    // camera provides one, a camera at the origin showing 5 units above and below.
    const ScreenProjection& projection() const;
    void SetProjection(std::shared_ptr<const ScreenProjection> projection);
    const OrthographicProjection& defaultProjection() const { return _defaultProjection; }

    // Drawing goes here in step 5; nothing is drawn without a target (headless).
    void SetDrawTarget(std::shared_ptr<UiDrawTarget> target) { _drawTarget = std::move(target); }
    UiDrawTarget* drawTarget() const { return _drawTarget.get(); }
    // Draws every active canvas now, back to front.
    void DrawAll(UiDrawTarget& target);

    // The top-most graphic's object that catches a pointer at this screen position, if any.
    GameObject* Raycast(glm::vec2 screen);
    // Pointer events, as the input system delivers them; tests may call it directly.
    void HandleInput(const InputEvent& event);

    InputField* focusedField() const { return _focus.Get(); }
    void SetFocus(InputField* field);

    FontLibrary& fonts() { return *_fonts; }
    // A picture by resource path (PNG or SVG at its own size), kept once loaded;
    // empty, with one warning, for a path that does not exist.
    std::shared_ptr<const UiBitmap> LoadBitmap(std::string_view resourcePath);

    // Canvases announce themselves while they are active.
    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);

    void OnSceneUnloading(Scene& scene) override;
    void OnLateFrame(float deltaTime) override;

private:
    struct Capture {
        int pointerId = 0;
        Handle<GameObject> press;
        Handle<GameObject> click;
        Handle<GameObject> drag;
        glm::vec2 pressPosition{0, 0};
        glm::vec2 lastPosition{0, 0};
    };
    void PointerDown(const InputEvent& e);
    void PointerMove(const InputEvent& e);
    void PointerUp(const InputEvent& e);
    void KeyDown(const InputEvent& e);
    Capture* FindCapture(int pointerId);
    void SortedCanvases(std::vector<Canvas*>& out);
    void CollectGraphics(GameObject& root, std::vector<Graphic*>& out);
    void DrawTree(GameObject& object, UiDrawContext& context, const ElementLayout& layout);

    Engine& _engine;
    InputSystem* _input = nullptr;
    std::unique_ptr<FontLibrary> _fonts;
    glm::vec2 _screenSize = kDesignSize;
    OrthographicProjection _defaultProjection{{0, 0}, 5, kDesignSize};
    std::shared_ptr<const ScreenProjection> _projection;
    std::shared_ptr<UiDrawTarget> _drawTarget;
    std::vector<Handle<Canvas>> _canvases;
    std::vector<Canvas*> _sortedScratch;
    std::vector<Graphic*> _graphicScratch;
    std::vector<Component*> _handlerScratch;
    std::vector<Capture> _captures;
    Handle<InputField> _focus;
    std::map<std::string, std::shared_ptr<const UiBitmap>, std::less<>> _bitmaps;
};

} // namespace engine::ui
