// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SdlInputSource.h"
#include "engine/platform/InputSystem.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace {

struct Touch {
    int64_t device;
    int64_t finger;
};

SDL_Event FingerEvent(Uint32 type, Touch t) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = t.device;
    e.tfinger.fingerId = t.finger;
    e.tfinger.x = 0.5f;
    e.tfinger.y = 0.5f;
    return e;
}

// The pointer identifiers the fingers' downs, then their ups, arrive with.
std::vector<int> IdentifiersOf(const std::vector<Touch>& touches) {
    engine::InputSystem input;
    std::vector<int> ids;
    input.events.Add([&](const engine::InputEvent& e) {
        if (e.IsPointer()) ids.push_back(e.pointerId);
    });
    {
        engine::SdlInputSource source(input, [] { return engine::Letterbox({1920, 1080}, {1920, 1080}); });
        for (const Touch& t : touches)
            source.Handle(FingerEvent(SDL_FINGERDOWN, t));
        for (const Touch& t : touches)
            source.Handle(FingerEvent(SDL_FINGERUP, t));
    }
    input.OnBeginFrame();
    return ids;
}

} // namespace

// Finger numbers are only unique per touch device. They used to be folded into
// one number (finger * 31 + device), which overflowed for the large numbers some
// devices report and gave two different fingers the same pointer.
TEST(SdlTouch, EachFingerOfEachDeviceIsItsOwnPointer) {
    constexpr int64_t kHuge = std::numeric_limits<int64_t>::max();
    struct Case {
        std::vector<Touch> touches;
        std::vector<int> expect;
    };
    const Case cases[] = {
        {{{0, 1}, {31, 0}}, {0, 1, 0, 1}},            // folded alike
        {{{3, kHuge}, {3, kHuge - 1}}, {0, 1, 0, 1}}, // numbers past the fold's range
        {{{1, 0}, {2, 0}, {1, 1}}, {0, 1, 2, 0, 1, 2}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IdentifiersOf(c.touches), c.expect);
}

// SDL makes a key's character only while its text entry is on when the key is read. The entry
// used to be switched at the source's next event, which was the first key typed into a field
// that had just taken the focus: that key's character was lost ("Tester" entered as "ester").
TEST(SdlTextInput, TheTextEntryFollowsTheWishAtOnce) {
    engine::InputSystem input;
    engine::SdlInputSource source(input, [] { return engine::Letterbox({1920, 1080}, {1920, 1080}); });
    EXPECT_FALSE(SDL_IsTextInputActive()) << "off until a field asks for it";
    input.SetTextInputWanted(true);
    EXPECT_TRUE(SDL_IsTextInputActive()) << "on as the field takes the focus, before any event";
    input.SetTextInputWanted(false);
    EXPECT_FALSE(SDL_IsTextInputActive());
}

// A source gone leaves the input system's wish alone: nothing is called on it afterwards.
TEST(SdlTextInput, ASourceGoneIsToldNothing) {
    engine::InputSystem input;
    {
        engine::SdlInputSource source(input, [] { return engine::Letterbox({1920, 1080}, {1920, 1080}); });
    }
    EXPECT_TRUE(input.textInputChanged.empty());
    input.SetTextInputWanted(true);
    EXPECT_TRUE(input.textInputWanted());
}
