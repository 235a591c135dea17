// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/PageInput.h"

#include "engine/platform/InputEvent.h"
#include "engine/platform/InputSystem.h"

#include <emscripten.h>

namespace engine {

namespace {

// The page's edits, as its text input gathers them (the shell page's Module.pageInput).
enum Edit { kNone = 0, kText = 1, kDelete = 2, kReturn = 3, kDone = 4, kBack = 5, kCovered = 6 };

// clang-format off
EM_JS(int, TakePageEdit, (char* text, int capacity), {
    const entry = Module.pageInput;
    if (!entry || entry.events.length === 0) return 0;
    const edit = entry.events.shift();
    if (edit.kind === 1) stringToUTF8(edit.text, text, capacity);
    return edit.kind;
});
EM_JS(void, ShowPageTextEntry, (int shown), {
    if (Module.pageInput) Module.pageInput.show(shown !== 0);
});
// clang-format on

} // namespace

PageInput::PageInput(InputSystem& input) : _input(input) {}

void PageInput::ShowTextEntry(bool shown) {
    ShowPageTextEntry(shown ? 1 : 0);
}

// Drains the page's queue, one edit a turn, and keeps covered until the end, so edits queued
// behind a kCovered still reach the input system in this call.
bool PageInput::Poll() {
    bool covered = false;
    while (true) {
        // The capacity includes the closing zero, so at most 511 bytes of text fit. Only kText
        // writes the buffer; after another kind it still holds older text.
        const int edit = TakePageEdit(_text.data(), static_cast<int>(_text.size()));
        switch (edit) {
        case kText:
            _input.Push(InputEvent::TextTyped(_text.data()));
            break;
        case kDelete:
            // The page reports one finished edit with no separate release, so the press and the
            // release are pushed together, here and for the keys below.
            _input.Push(InputEvent::Key(Scancode::Backspace, true, false));
            _input.Push(InputEvent::Key(Scancode::Backspace, false, false));
            break;
        case kReturn:
            _input.Push(InputEvent::Key(Scancode::Return, true, false));
            _input.Push(InputEvent::Key(Scancode::Return, false, false));
            break;
        case kDone:
            _input.Push(InputEvent::Key(Scancode::Escape, true, false));
            _input.Push(InputEvent::Key(Scancode::Escape, false, false));
            break;
        case kBack:
            _input.Push(InputEvent::Key(Scancode::AppBack, true, false));
            _input.Push(InputEvent::Key(Scancode::AppBack, false, false));
            break;
        case kCovered:
            covered = true;
            break;
        default:
            // kNone ends the drain: the queue is empty or the page has no text input. An unlisted
            // kind ends it too, and what follows it waits for the next Poll.
            return covered;
        }
    }
}

} // namespace engine
