// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Multicast.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiOverlay.h"

#include <string>
#include <string_view>

namespace engine::ui {

// A one-line text field. A pointer down on it gives it the focus; while it
// has the focus, typed text (UTF-8) is added, Backspace removes the last
// character, Return confirms and Escape or a press elsewhere ends the edit.
// Only printable characters are taken, and no more than the character limit.
class InputField final : public Selectable, public UiOverlay {
public:
    // Shows the field's text.
    Handle<Text> textComponent;
    // Shown while the field is empty and has no focus ("Enter your name").
    Handle<Graphic> placeholder;
    // Characters (not bytes) the field holds at most; 0 for no limit.
    int characterLimit = 0;
    // Takes the focus, and with it the keyboard, whenever it is shown: the field of a form
    // that asks one thing, so the first key typed is its first character.
    bool focusWhenShown = false;
    glm::vec4 caretColor{1, 1, 1, 1};

    // Raised whenever the text changes.
    Multicast<const std::string&> onValueChanged;
    // Raised when Return confirms the text.
    Multicast<const std::string&> onSubmit;
    // Raised when the edit ends, confirmed or not.
    Multicast<const std::string&> onEndEdit;

    const std::string& text() const { return _text; }
    // Takes what fits: printable characters up to the limit.
    void SetText(std::string_view text);
    bool isFocused() const { return _focused; }
    void Focus();
    void Unfocus();

    // Typing, as the interface system delivers it to the field with the focus.
    void Insert(std::string_view utf8);
    void DeleteBackward();
    void Submit();

    void OnPointerDown(const PointerEventData& data) override;
    // A press from the keyboard or a pad starts the edit.
    void OnNavigationPress() override { Focus(); }
    void DrawOverlay(UiDrawContext& context) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UiSystem;
    // The interface system's side of a change of focus.
    void SetFocused(bool focused);
    void Changed();
    void UpdateVisuals();
    std::string _text;
    bool _focused = false;
};

} // namespace engine::ui
