// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/platform/AdvertisingTypes.h"

namespace engine {

// Turns advertising states and errors into fixed names, one overload for each enum. The last case
// of each switch breaks out to the final return, which also serves values that match no
// enumerator, so the result is never null. The switches have no default, which lets a compiler
// warn when a new enumerator is left out. The names are string literals: they stay valid for the
// whole run and must not be freed.
const char* NameOf(ShowCompletionState state) {
    switch (state) {
    case ShowCompletionState::Skipped:
        return "Skipped";
    case ShowCompletionState::Completed:
        return "Completed";
    case ShowCompletionState::Unknown:
        break;
    }
    return "Unknown";
}

const char* NameOf(InitializationError error) {
    switch (error) {
    case InitializationError::InvalidArgument:
        return "InvalidArgument";
    case InitializationError::AdBlockerDetected:
        return "AdBlockerDetected";
    case InitializationError::Internal:
        break;
    }
    // An integer cast to the enum without a matching enumerator also ends here and reads as
    // "Internal".
    return "Internal";
}

const char* NameOf(LoadError error) {
    switch (error) {
    case LoadError::Initialize:
        return "Initialize";
    case LoadError::InvalidArgument:
        return "InvalidArgument";
    case LoadError::NoFill:
        return "NoFill";
    case LoadError::Timeout:
        return "Timeout";
    case LoadError::Internal:
        break;
    }
    return "Internal";
}

const char* NameOf(ShowError error) {
    switch (error) {
    case ShowError::NotInitialized:
        return "NotInitialized";
    case ShowError::NotReady:
        return "NotReady";
    case ShowError::VideoPlayerError:
        return "VideoPlayerError";
    case ShowError::InvalidArgument:
        return "InvalidArgument";
    case ShowError::NoConnection:
        return "NoConnection";
    case ShowError::AlreadyShowing:
        return "AlreadyShowing";
    case ShowError::Internal:
        break;
    }
    return "Internal";
}

} // namespace engine
