// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/core/MessageTable.h"

#include <string>

namespace engine {

// Finds a message's invoker by name and converts loosely typed arguments to the type wanted. The
// conversions report no error: unreadable text becomes 0.
const MessageTable::Invoker* MessageTable::Find(std::string_view name) const {
    auto it = _entries.find(name);
    return it == _entries.end() ? nullptr : &it->second;
}

int MessageTable::AsInt(const MessageArg& a) {
    if (auto* i = std::get_if<int>(&a)) return *i;
    if (auto* f = std::get_if<float>(&a)) return static_cast<int>(*f);
    if (auto* s = std::get_if<std::string>(&a)) {
        try {
            // Reads a leading whole number, so "12abc" gives 12 and "3.9" gives 3. Text with no
            // number, or one too large for int, throws and ends as 0.
            return std::stoi(*s);
        } catch (...) {
            return 0;
        }
    }
    return 0;
}

float MessageTable::AsFloat(const MessageArg& a) {
    if (auto* f = std::get_if<float>(&a)) return *f;
    if (auto* i = std::get_if<int>(&a)) return static_cast<float>(*i);
    if (auto* s = std::get_if<std::string>(&a)) {
        try {
            return std::stof(*s);
        } catch (...) {
            return 0;
        }
    }
    return 0;
}

std::string MessageTable::AsString(const MessageArg& a) {
    if (auto* s = std::get_if<std::string>(&a)) return *s;
    if (auto* i = std::get_if<int>(&a)) return std::to_string(*i);
    // Writes six decimals: 1.5 becomes "1.500000".
    if (auto* f = std::get_if<float>(&a)) return std::to_string(*f);
    return {};
}

} // namespace engine
