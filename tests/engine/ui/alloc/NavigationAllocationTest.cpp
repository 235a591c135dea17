// SPDX-License-Identifier: GPL-3.0-or-later
// Its own program: it replaces the global allocator to count allocations,
// which must not leak into the other tests.
#include "engine/render/ScreenDrawList.h"
#include "engine/ui/Button.h"
#include "engine/ui/NavigationScope.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTestWorld.h"

#include <gtest/gtest.h>

#include "support/CountingAllocator.h"

using engine::GamepadAxis;
using engine::GamepadButton;
using engine::InputEvent;
using engine::Scancode;
using testing_support::g_allocations;
using testing_support::g_counting;

namespace {

// A menu of a column of buttons and a slider, worked by keys and a pad: once every
// buffer has grown, moving, repeating, pressing, going back and drawing the ring allocate nothing.
TEST(NavigationSteadyUse, AllocatesNothing) {
    int clicks = 0;
    int backs = 0;
    uitest::UiWorld world([&](engine::Scene& s) {
        auto& canvas = uitest::MakeCanvas(s);
        auto& scope = canvas.AddComponent<engine::ui::NavigationScope>();
        scope.onBack.Add([&] { ++backs; });
        for (int i = 0; i < 8; ++i) {
            auto& b = uitest::MakeImage(s, canvas, "Row", {100, 100.0f * static_cast<float>(i)}, {300, 60})
                          .gameObject()
                          .AddComponent<engine::ui::Button>();
            b.onClick.Add([&] { ++clicks; });
        }
        uitest::MakeImage(s, canvas, "Slider", {100, 800}, {300, 40})
            .gameObject()
            .AddComponent<engine::ui::Slider>()
            .SetRange(0, 100);
    });
    engine::ScreenDrawList list;
    const auto round = [&] {
        world.input.Push(InputEvent::Key(Scancode::Down, true));
        world.Step(60); // held: repeats down the column to the slider
        world.input.Push(InputEvent::Key(Scancode::Down, false));
        world.input.Push(InputEvent::Key(Scancode::Right, true));
        world.input.Push(InputEvent::Key(Scancode::Right, false));
        world.input.Push(InputEvent::GamepadButtonChange(0, GamepadButton::DpadUp, true));
        world.input.Push(InputEvent::GamepadButtonChange(0, GamepadButton::DpadUp, false));
        world.input.Push(InputEvent::GamepadAxisChange(0, GamepadAxis::LeftY, -0.9f));
        world.Step();
        world.input.Push(InputEvent::GamepadAxisChange(0, GamepadAxis::LeftY, 0));
        world.input.Push(InputEvent::Key(Scancode::Return, true));
        world.input.Push(InputEvent::Key(Scancode::Return, false));
        world.input.Push(InputEvent::GamepadButtonChange(0, GamepadButton::B, true));
        world.input.Push(InputEvent::GamepadButtonChange(0, GamepadButton::B, false));
        world.Step();
        list.Clear();
        world.ui.SubmitScreenItems(list);
        world.input.Push(InputEvent::PointerMove(InputEvent::kMousePointer, {5, 5}));
        world.input.Push(InputEvent::Key(Scancode::Up, true));
        world.Step(40);
        world.input.Push(InputEvent::Key(Scancode::Up, false));
        world.Step();
    };
    world.input.Push(InputEvent::GamepadConnection(0, true));
    world.Step();
    round(); // every buffer grows to its size

    const int clicksBefore = clicks;
    g_allocations = 0;
    g_counting = true;
    round();
    round();
    g_counting = false;
    EXPECT_EQ(g_allocations, 0);
    EXPECT_EQ(clicks, clicksBefore + 2);
    EXPECT_EQ(backs, 3);
}

} // namespace
