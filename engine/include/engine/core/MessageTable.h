// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace engine {

class Component;

// The argument of a message sent by name: none, an int, a float or a string.
using MessageArg = std::variant<std::monostate, int, float, std::string>;

// The public operations of one component class that animation events and
// interface bindings may call by name.
class MessageTable {
public:
    using Invoker = std::function<void(Component&, const MessageArg&)>;

    template <class C> void Add(std::string name, void (C::*fn)()) {
        _entries[std::move(name)] = [fn](Component& c, const MessageArg&) { (static_cast<C&>(c).*fn)(); };
    }
    template <class C> void Add(std::string name, void (C::*fn)(int)) {
        _entries[std::move(name)] = [fn](Component& c, const MessageArg& a) {
            (static_cast<C&>(c).*fn)(AsInt(a));
        };
    }
    template <class C> void Add(std::string name, void (C::*fn)(float)) {
        _entries[std::move(name)] = [fn](Component& c, const MessageArg& a) {
            (static_cast<C&>(c).*fn)(AsFloat(a));
        };
    }
    template <class C> void Add(std::string name, void (C::*fn)(const std::string&)) {
        _entries[std::move(name)] = [fn](Component& c, const MessageArg& a) {
            (static_cast<C&>(c).*fn)(AsString(a));
        };
    }

    const Invoker* Find(std::string_view name) const;
    bool empty() const { return _entries.empty(); }

    static int AsInt(const MessageArg& a);
    static float AsFloat(const MessageArg& a);
    static std::string AsString(const MessageArg& a);

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, Invoker, Hash, std::equal_to<>> _entries;
};

} // namespace engine
