#pragma once
#include "Code/Utilits/PatternService.h"

struct Dialog;

// Shows authored dialogs in the speakers' bubbles. For now it takes the dialog and
// shows nothing; the dialogs come with the screens.
class TextService final : public SceneService<TextService> {
public:
    void ShowText(const Dialog* dialog) { _lastShown = dialog; }
    const Dialog* lastShown() const { return _lastShown; }

protected:
    void OnCreateService() override {}
    void OnDestroyService() override {}

private:
    const Dialog* _lastShown = nullptr;
};
