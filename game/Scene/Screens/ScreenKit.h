// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Core.h"
#include "engine/ui/Text.h"

#include <glm/glm.hpp>

namespace engine::ui {
class Button;
class Image;
class InputField;
class Selectable;
class Slider;
class Toggle;
} // namespace engine::ui

class GuiPointerListener;

// The builders every screen of the interface shares, so the menus, windows and forms look and
// sound like one game: every button, button-drawn pointer listener and check box it makes clicks
// (the interface's one cue, `UI_sounds`, on the control's object) when the player works it.
// Positions are canvas units from the parent's centre (y down); sizes are canvas units. Every
// control is at least kMinControlHeight tall: the screens are worked with a thumb.
class ScreenKit final {
public:
    ScreenKit() = delete;

    static constexpr float kMinControlHeight = 120;
    static constexpr glm::vec2 kButtonSize{520, 130};

    enum class Look { Primary, Secondary, Danger };

    // A screen-filling canvas at the given sort order.
    static engine::GameObject& Canvas(engine::Scene& s, const char* name, int sortOrder);
    // A screen-filling root of one screen: dims the world behind it and takes every pointer, so
    // nothing under a menu is pressed through it.
    static engine::GameObject& Screen(engine::Scene& s, engine::GameObject& canvas, const char* name,
                                      float dim = 0.55f);
    // A framed window in the middle of its parent, with a title along its top.
    static engine::GameObject& Window(engine::Scene& s, engine::GameObject& parent, const char* name,
                                      const char* title, glm::vec2 size, glm::vec2 at = {0, 0});
    static engine::ui::Button& Button(engine::Scene& s, engine::GameObject& parent, const char* name,
                                      const char* label, glm::vec2 at, glm::vec2 size = kButtonSize,
                                      Look look = Look::Primary);
    // A control drawn as a button whose presses the code takes itself: a pointer listener, not a
    // button with bindings.
    static GuiPointerListener& Listener(engine::Scene& s, engine::GameObject& parent, const char* name,
                                        const char* label, glm::vec2 at, glm::vec2 size = kButtonSize,
                                        Look look = Look::Primary);
    // A round button with an icon (close, arrows), kMinControlHeight across unless told.
    static engine::ui::Button& IconButton(engine::Scene& s, engine::GameObject& parent, const char* name,
                                          const char* iconSprite, glm::vec2 at,
                                          float size = kMinControlHeight);
    static engine::ui::Text& Label(engine::Scene& s, engine::GameObject& parent, const char* name,
                                   const char* text, glm::vec2 at, glm::vec2 size, int fontSize,
                                   engine::ui::TextAnchor anchor = engine::ui::TextAnchor::MiddleCenter);
    // A check box with its label on the right; the whole row takes the press.
    static engine::ui::Toggle& Toggle(engine::Scene& s, engine::GameObject& parent, const char* name,
                                      const char* label, glm::vec2 at, float width = 700);
    // A labelled slider with a round handle; the row is kMinControlHeight tall.
    static engine::ui::Slider& Slider(engine::Scene& s, engine::GameObject& parent, const char* name,
                                      const char* label, glm::vec2 at, float width = 900);
    // A one-line text field with its placeholder.
    static engine::ui::InputField& Field(engine::Scene& s, engine::GameObject& parent, const char* name,
                                         const char* placeholder, glm::vec2 at, glm::vec2 size = {900, 130});
    // A picture at a resource path, kept to its proportions.
    static engine::ui::Image& Picture(engine::Scene& s, engine::GameObject& parent, const char* name,
                                      const char* sprite, glm::vec2 at, glm::vec2 size);
    // A plain coloured rectangle, for rules and backings; it lets pointers through.
    static engine::ui::Image& Fill(engine::Scene& s, engine::GameObject& parent, const char* name,
                                   glm::vec4 color, glm::vec2 at, glm::vec2 size);

    // A scene binding by name: a click on `button` sends `message` to `target`'s components. The
    // message's name stays on the button (BoundMessage), so the screens' bindings can be checked.
    static void Send(engine::ui::Button& button, engine::GameObject& target, const char* message);
    // The same with a whole number the message is called with (a row's number).
    static void Send(engine::ui::Button& button, engine::GameObject& target, const char* message,
                     int argument);
    // The same for a check box (1 or 0) and a slider (its value).
    static void Send(engine::ui::Toggle& toggle, engine::GameObject& target, const char* message);
    static void Send(engine::ui::Slider& slider, engine::GameObject& target, const char* message);
    // Puts an icon at the left end of a button made by Button or Listener, and moves its label right of it.
    static void WithIcon(engine::Scene& s, engine::Component& button, const char* iconSprite);

    // A screen's closing pair at height y: the confirming button on the right sending `confirm` to
    // `target`, the back button on the left sending `back`, which Backspace or a pad's B presses.
    static void ConfirmAndBack(engine::Scene& s, engine::GameObject& window, engine::GameObject& screen,
                               engine::GameObject& target, const char* confirmLabel, const char* confirm,
                               const char* backLabel, const char* back, float y,
                               const char* backIcon = nullptr);

    // The button that takes the player back one screen from `screen` when Backspace or a pad's B
    // is pressed, and the control the keyboard's focus starts on when `screen` shows.
    static void SetBack(engine::GameObject& screen, engine::ui::Selectable& back);
    // A phone's back (its button or gesture, a browser page's back) does nothing on `screen`:
    // the first screen, whose own back button quits, which a phone's back must never do.
    static void KeepOnSystemBack(engine::GameObject& screen);
    static void SetFirst(engine::GameObject& screen, engine::ui::Selectable& first);

    // The interface's palette, shared with the art.
    static constexpr glm::vec4 kInk{0.102f, 0.086f, 0.149f, 1};       // #1a1626
    static constexpr glm::vec4 kPanel{0.118f, 0.102f, 0.227f, 0.96f}; // #1e1a3a
    static constexpr glm::vec4 kPanelEdge{0.180f, 0.769f, 1.0f, 1};   // #2ec4ff
    static constexpr glm::vec4 kText{0.957f, 0.965f, 0.980f, 1};      // #f4f6fa
    static constexpr glm::vec4 kTextDim{0.70f, 0.72f, 0.82f, 1};
    static constexpr glm::vec4 kPrimary{0.180f, 0.769f, 1.0f, 1};     // #2ec4ff
    static constexpr glm::vec4 kSecondary{0.180f, 0.247f, 0.471f, 1}; // #2e3f78
    static constexpr glm::vec4 kDanger{0.878f, 0.188f, 0.290f, 1};    // #e0304a
    static constexpr glm::vec4 kGold{1.0f, 0.824f, 0.247f, 1};        // #ffd23f
    static constexpr glm::vec4 kGoldDim{0.85f, 0.70f, 0.30f, 1};
    static constexpr glm::vec4 kWarning{1.0f, 0.416f, 0.494f, 1}; // #ff6a7e
    static constexpr glm::vec4 kRowTint{0.180f, 0.247f, 0.471f, 0.55f};

private:
    // A button's drawn face and label, the object that takes its presses.
    static engine::ui::Image& ButtonFace(engine::Scene& s, engine::GameObject& parent, const char* name,
                                         const char* label, glm::vec2 at, glm::vec2 size, Look look);
};
