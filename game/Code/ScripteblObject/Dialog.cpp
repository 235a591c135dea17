// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/ScripteblObject/Dialog.h"

#include "engine/core/FileLimit.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

#include <cstdint>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// Thrown inside the reader only; says which field is wrong.
struct Damaged {
    std::string what;
};

// A missing key and an explicit null both give a null pointer. Otherwise the pointer leads into
// the given object and is good only while that object lives.
const json* Field(const json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

// The fallback covers only an absent or null field; a value of another type throws, so a mistyped
// field is reported instead of being quietly replaced.
std::string StringOr(const json& object, const char* key, const char* fallback) {
    const json* v = Field(object, key);
    if (!v) return fallback;
    if (!v->is_string()) throw Damaged{std::string(key) + " needs a string"};
    return v->get<std::string>();
}

// One entry that is not text rejects the whole dialog, since dropping it would shift the lines
// after it. An absent list is simply empty.
std::vector<std::string> Lines(const json& object, const char* key) {
    std::vector<std::string> lines;
    const json* v = Field(object, key);
    if (!v) return lines;
    if (!v->is_array()) throw Damaged{std::string(key) + " needs a list of lines"};
    for (const json& line : *v) {
        if (!line.is_string())
            throw Damaged{std::string(key) + " holds something that is not a line of text"};
        lines.push_back(line.get<std::string>());
    }
    return lines;
}

// Apart from the name it keeps the defaults: no delay, no actors and no lines.
std::shared_ptr<const Dialog> Empty(std::string_view where) {
    auto dialog = std::make_shared<Dialog>();
    dialog->dialogName = where;
    return dialog;
}

} // namespace

std::shared_ptr<const Dialog> Dialog::Parse(std::string_view text, std::string_view where) {
    // With exceptions turned off, broken syntax comes back as a discarded value, which the next
    // test catches together with valid JSON that is not an object, such as a bare list.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        engine::Log::WarningF("Dialog ", where, " is not a JSON object; it says nothing");
        return Empty(where);
    }
    try {
        auto dialog = std::make_shared<Dialog>();
        dialog->dialogName = StringOr(root, "dialogName", "");
        // A name written as an empty string is replaced too, not only a missing one.
        if (dialog->dialogName.empty()) dialog->dialogName = where;
        if (const json* delay = Field(root, "startingDelay")) {
            // The type is tested before the value is read, because the library's own type error is
            // not a Damaged and would pass the catch below. So 2.5 is refused, while 0 and 3600
            // are accepted.
            if (!delay->is_number_integer() || delay->get<long long>() < 0 || delay->get<long long>() > 3600)
                throw Damaged{"startingDelay needs a whole number of seconds from 0 to 3600"};
            dialog->startingDelay = delay->get<int>();
        }
        dialog->firstActor = StringOr(root, "firstActor", kNoActor);
        dialog->secondActor = StringOr(root, "secondActor", kNoActor);
        if (const json* order = Field(root, "order")) {
            if (!order->is_array()) throw Damaged{"order needs a list of speakers (1 or 2)"};
            for (const json& who : *order) {
                if (!who.is_number_integer())
                    throw Damaged{"order holds something that is not a whole number"};
                // Any value but 1 and 2 is passed over; one too big for an int is kept as 0.
                const long long value = who.get<long long>();
                dialog->order.push_back(value >= INT32_MIN && value <= INT32_MAX ? static_cast<int>(value)
                                                                                 : 0);
            }
        }
        dialog->firstActorWords = Lines(root, "firstActorWords");
        dialog->secondActorWords = Lines(root, "secondActorWords");
        return dialog;
    } catch (const Damaged& damaged) {
        engine::Log::WarningF("Dialog ", where, " is damaged: ", damaged.what, "; it says nothing");
        // The half-filled dialog is dropped, so fields read before the damaged one don't leak into
        // the result.
        return Empty(where);
    }
}

std::shared_ptr<const Dialog> Dialog::Load(engine::Resources& resources, std::string_view path) {
    const std::optional<std::string> file = resources.Resolve(path, {".json"});
    if (!file) {
        resources.WarnMissing(path, "dialog");
        return Empty(path);
    }
    std::string text, error;
    switch (engine::FileLimit::Read(*file, kMaxFileBytes, text, error)) {
    case engine::FileLimit::Result::Read:
        // Parse gives its own warnings, under the resource path and not the resolved file name.
        return Parse(text, path);
    case engine::FileLimit::Result::TooLarge:
        engine::Log::WarningF("Dialog ", *file, " ", error, "; it says nothing");
        return Empty(path);
    case engine::FileLimit::Result::Unreadable:
        // Leaves the switch for the shared warning below it.
        break;
    }
    engine::Log::WarningF("Dialog ", path, " cannot be read; it says nothing");
    return Empty(path);
}
