// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Resources;
}

// An authored conversation between two speakers, shown by the text service. The speakers are
// scene objects named exactly (or "0" for none); `order` says who speaks each line in turn
// (1 the first, 2 the second; any other value is passed over).
struct Dialog final {
    static constexpr const char* kNoActor = "0";
    // A dialog file is a few hundred bytes; one larger than this is not read at all.
    static constexpr uint64_t kMaxFileBytes = 64 * 1024;

    std::string dialogName;
    // Seconds the run stands still before the first line.
    int startingDelay = 0;
    std::string firstActor = kNoActor;
    std::string secondActor = kNoActor;
    std::vector<int> order;
    std::vector<std::string> firstActorWords;
    std::vector<std::string> secondActorWords;

    // The dialog at a resource path ("Dialogs/Start" is "<Resources>/Dialogs/Start.json").
    // A missing, damaged or too large file warns once, naming the file and what is wrong, and gives a
    // dialog with nothing to say, named after its path: the game goes on without it.
    static std::shared_ptr<const Dialog> Load(engine::Resources& resources, std::string_view path);
    // The dialog in a JSON text; `where` names it in the warnings. Never null.
    static std::shared_ptr<const Dialog> Parse(std::string_view text, std::string_view where);
};
