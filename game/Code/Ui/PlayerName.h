// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>

// The rules of a name typed for the leaderboard. A name is at most kMostCharacters characters
// (code points, not bytes) of printable text in any script; control characters, the invisible
// direction controls (marks, embeddings, overrides, isolates) and broken UTF-8 are dropped,
// spaces at either end are trimmed. What is left empty is no name.
class PlayerName final {
public:
    PlayerName() = delete;

    static constexpr int kMostCharacters = 16;

    // The name as it is entered, and as a stored one is read: filtered, trimmed and cut to the
    // limit. Empty when the text holds nothing but spaces and control characters.
    static std::string Clean(std::string_view typed);
};
