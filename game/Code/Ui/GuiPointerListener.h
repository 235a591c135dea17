// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Core.h"
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PointerUpHandler.h"

#include <vector>

// Turns pointer presses on the interface element it sits on into three
// events carrying the pointer's data. With no subscriber nothing happens.
// A press it can no longer finish (the element is hidden under the finger)
// ends as a release then, so nothing bound to it stays held; the finger's
// later release is not reported a second time.
class GuiPointerListener final : public engine::Component,
                                 public engine::ui::PointerDownHandler,
                                 public engine::ui::PointerUpHandler,
                                 public engine::ui::PointerClickHandler {
public:
    engine::Multicast<const engine::ui::PointerEventData&> OnDown;
    engine::Multicast<const engine::ui::PointerEventData&> OnUp;
    engine::Multicast<const engine::ui::PointerEventData&> OnClick;

    void OnPointerDown(const engine::ui::PointerEventData& data) override;
    void OnPointerUp(const engine::ui::PointerEventData& data) override;
    void OnPointerClick(const engine::ui::PointerEventData& data) override { OnClick.Raise(data); }

protected:
    void OnDisable() override;

private:
    // The pointers pressed on it and not yet released, with where they went down.
    std::vector<engine::ui::PointerEventData> _held;
};
