// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace engine {

// How a shown advertisement ended: watched to its end, closed early, or the service cannot tell.
enum class ShowCompletionState { Skipped, Completed, Unknown };

enum class InitializationError { Internal, InvalidArgument, AdBlockerDetected };
enum class LoadError { Initialize, Internal, InvalidArgument, NoFill, Timeout };
enum class ShowError {
    NotInitialized,
    NotReady,
    VideoPlayerError,
    InvalidArgument,
    NoConnection,
    AlreadyShowing,
    Internal
};

// Where a banner sits on the screen; the order is the one game data stores (bottom centre is 4).
enum class BannerPosition { TopLeft, TopCenter, TopRight, BottomLeft, BottomCenter, BottomRight, Center };

// The names the log writes.
const char* NameOf(ShowCompletionState state);
const char* NameOf(InitializationError error);
const char* NameOf(LoadError error);
const char* NameOf(ShowError error);

} // namespace engine
