#pragma once
#include "engine/core/Core.h"
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PointerUpHandler.h"

// Turns pointer presses on the interface element it sits on into three
// events carrying the pointer's data. With no subscriber nothing happens.
class GuiPointerListener final : public engine::Component,
                                 public engine::ui::PointerDownHandler,
                                 public engine::ui::PointerUpHandler,
                                 public engine::ui::PointerClickHandler {
public:
    engine::Multicast<const engine::ui::PointerEventData&> OnDown;
    engine::Multicast<const engine::ui::PointerEventData&> OnUp;
    engine::Multicast<const engine::ui::PointerEventData&> OnClick;

    void OnPointerDown(const engine::ui::PointerEventData& data) override { OnDown.Raise(data); }
    void OnPointerUp(const engine::ui::PointerEventData& data) override { OnUp.Raise(data); }
    void OnPointerClick(const engine::ui::PointerEventData& data) override { OnClick.Raise(data); }
};
