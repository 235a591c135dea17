// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/EngineSystem.h"
#include "engine/core/Handle.h"
#include "engine/platform/InputEvent.h"
#include "engine/render/ScreenDrawSource.h"
#include "engine/ui/Catalogue.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiBitmap.h"
#include "engine/ui/UiDrawContext.h"

#include <cstdint>
#include <functional>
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
class RenderSystem;
class ScreenDrawList;
} // namespace engine

namespace engine::ui {

class Canvas;
class FontLibrary;
class Graphic;
class InputField;
class NavigationScope;
class Navigator;
class Selectable;
struct ElementLayout;

// The interface's part of the frame. In step 1 it takes the pointer events
// from the input system and hands them to the elements: a down goes to the
// top-most element under the pointer that takes it, and that pointer's drags
// and up go to the same element wherever the pointer is (capture); a click is
// a down and an up on the same element. An element hidden while it holds a
// pointer lets go of it for good: that press's later events go nowhere. Each
// pointer is followed on its own, so several fingers work several controls at once. Typed text goes to the
// text field with the focus. When the render system draws (step 5), the
// canvases add their quads, in sort order. Keys and pads move a focus through
// the controls of the current navigation scope (see `NavigationScope`); the
// focus shows as a ring while they, not a pointer, were used last.
// Add it after the input and render systems: `engine.AddSystem<ui::UiSystem>(engine)`.
class UiSystem final : public EngineSystem, public ScreenDrawSource {
public:
    static constexpr glm::vec2 kDesignSize{1920, 1080};

    explicit UiSystem(Engine& engine);
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    Engine& engine() const { return _engine; }
    RenderSystem* render() const { return _render; }

    // The area the canvases lay out against, in design pixels (the render system's design size).
    glm::vec2 designSize() const { return _designSize; }
    void SetDesignSize(glm::vec2 size);

    // Through the camera the frame is drawn with (a view of 5 units above and
    // below the origin while there is none): design pixels to the world plane z = 0, and back.
    glm::vec3 DesignToWorld(glm::vec2 design) const;
    glm::vec2 WorldToDesign(const glm::vec3& world) const;

    // The top-most graphic's object that catches a pointer at this design position, if any.
    GameObject* Raycast(glm::vec2 design);
    // The centre, in design pixels, of the one shown control named `name` (an object under a
    // canvas); false with the reason when there is none, it is hidden, it lies off the screen, or
    // two shown controls share the name. Input scripts press controls through it.
    bool LocateControl(std::string_view name, glm::vec2& centre, std::string& problem) const;
    // The control a press at this design position lands on, by the shortest name LocateControl
    // finds it by (its own, or with the objects above it: "Parent/NAME"), and its centre; false
    // where the press lands on no control, or on one no name tells from the others. Recordings
    // of input name their presses through it.
    bool NameControlAt(glm::vec2 at, std::string& name, glm::vec2& centre);
    // Pointer, text and key events, as the input system delivers them; tests may call it directly.
    void HandleInput(const InputEvent& event);

    InputField* focusedField() const { return _focus.Get(); }
    void SetFocus(InputField* field);
    // Whether typing belongs to a text field: one has the focus, or a key of
    // this frame went to one (the keys typed before the Return or Escape that
    // ended the edit, and that Return or Escape).
    bool keyboardTaken() const { return _focus.Get() != nullptr || _keyTaken; }

    // Hands the next key or pad button pressed to `take` instead of the screens: a screen that
    // asks "press the key you want". Until then the navigation leaves every key, pad button and
    // stick alone, and so does everything that asks `inputTaken()`. A pointer going down ends the
    // wait too (`take` gets that event, and the pointer then works the screen as ever). Platform
    // key repeats and releases are no press. A new wait replaces an old one.
    using PressTaker = std::function<void(const InputEvent&)>;
    void TakeNextPress(PressTaker take);
    // Ends a wait without a press (the screen that waited went).
    void StopTakingPresses() { _taker = nullptr; }
    bool takingPresses() const { return static_cast<bool>(_taker); }
    // Whether the keys and pads belong to something other than play: a text field being edited, a
    // press being waited for, or either of them in the frame it ended in (the Return or Escape
    // that ended an edit, the key a wait took, and the rest of that frame's keys).
    bool inputTaken() const { return keyboardTaken() || takingPresses() || _pressTaken; }

    // The control the keyboard and the pads work, if any; the game may move it.
    Selectable* focused() const;
    void Focus(Selectable* selectable);
    // The screen the keyboard and the pads work now, if any.
    NavigationScope* currentScope() const;
    // Whether the focus ring shows (a navigation key or pad button came after the last pointer event).
    bool focusShown() const;
    // The focus ring's colour.
    glm::vec4 focusColor{0.18f, 0.769f, 1, 1};

    FontLibrary& fonts() { return *_fonts; }
    // The size in pixels `text` is drawn at in that font and pixel size, wrapped at `wrapWidth`
    // pixels when that is above 0 (0 x 0 for empty text): what a label's box must hold.
    glm::ivec2 MeasureText(std::string_view font, int pixelSize, std::string_view text, int wrapWidth = 0);

    // The language the interface's translated texts are drawn in: its code ("de"; empty for
    // the English they are written in) and its catalogue. Setting it draws every translated
    // text again in the new language, once; what a label shows as it is, names and numbers, stays.
    void SetLanguage(std::string code, Catalogue catalogue);
    const std::string& language() const { return _language; }
    const Catalogue& catalogue() const { return _catalogue; }
    // Counts the language's changes, so a text can tell that its words are out of date.
    uint32_t languageVersion() const { return _languageVersion; }

    // Canvases announce themselves while they are active.
    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);
    // Navigation scopes announce themselves while they are active.
    void Register(NavigationScope& scope);
    void Unregister(NavigationScope& scope);

    // Adds every active canvas's quads, back to front.
    void SubmitScreenItems(ScreenDrawList& list) override;
    // Asks the render system to make every picture the interface can show (hidden screens
    // included) at the size it would be drawn now, ahead of its first showing. Done at the
    // second drawing after a scene is built (the first one's pictures do not wait behind
    // them); a screen shown for the first time then costs no rasterising on its frame.
    void PreparePictures();

    void OnSceneUnloading(Scene& scene) override;
    void OnBeginFrame() override;
    void OnEndOfFrame() override;

private:
    // One object a press holds on to, with what its handlers looked like at the down.
    struct Held {
        Handle<GameObject> object;
        uint64_t hidings = 0;
        // The object, or nothing once its handlers were hidden since the down (for good).
        GameObject* Get();
        void Hold(GameObject* target);
    };
    struct Capture {
        int pointerId = 0;
        Held press;
        Held click;
        Held drag;
        glm::vec2 pressPosition{0, 0};
        glm::vec2 lastPosition{0, 0};
    };
    void PointerDown(const InputEvent& e);
    void PointerMove(const InputEvent& e);
    void PointerUp(const InputEvent& e);
    void KeyDown(const InputEvent& e);
    // Gives a waited-for press to its taker; true when the event is the taker's alone.
    bool TakePress(const InputEvent& e);
    Capture* FindCapture(int pointerId);
    void SortedCanvases(std::vector<Canvas*>& out);
    void CollectGraphics(GameObject& root, std::vector<Graphic*>& out);
    void DrawTree(GameObject& object, UiDrawContext& context, const ElementLayout& layout);

    Engine& _engine;
    InputSystem* _input = nullptr;
    RenderSystem* _render = nullptr;
    std::unique_ptr<FontLibrary> _fonts;
    std::string _language;
    Catalogue _catalogue;
    uint32_t _languageVersion = 0;
    UiBitmap _measureScratch;
    std::unique_ptr<Navigator> _navigator;
    glm::vec2 _designSize = kDesignSize;
    std::vector<Handle<Canvas>> _canvases;
    std::vector<Canvas*> _sortedScratch;
    std::vector<Canvas*> _drawScratch;
    bool _picturesPrepared = false;
    int _drawsSinceLoad = 0;
    std::vector<Graphic*> _graphicScratch;
    std::vector<Component*> _handlerScratch;
    std::vector<Capture> _captures;
    Handle<InputField> _focus;
    bool _keyTaken = false;
    PressTaker _taker;
    bool _pressTaken = false;
};

} // namespace engine::ui
