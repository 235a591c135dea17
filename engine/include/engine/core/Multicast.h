// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

namespace engine {

// A list of handlers called in the order they were added. A raise calls the
// handlers that were registered when it began, even if one of them removes
// itself or another meanwhile; handlers added during a raise are first called
// by the next raise. A handler that throws ends the raise and the error goes
// to the raiser. Raising allocates nothing; adding and removing copy the list.
template <class... Args> class Multicast {
public:
    using Function = std::function<void(Args...)>;

    // A handler bound to a listener and one of its operations; adding the same pair twice adds it twice.
    template <class C> void Add(C* target, void (C::*fn)(Args...)) {
        Entry e;
        e.target = target;
        e.type = &typeid(C);
        static_assert(sizeof(fn) <= kKeySize, "member function pointer too large");
        std::memcpy(e.key.data(), &fn, sizeof(fn));
        e.call = [target, fn](Args... args) { (target->*fn)(std::forward<Args>(args)...); };
        Modify([&](std::vector<Entry>& list) { list.push_back(std::move(e)); });
    }
    // Removes the last handler bound to this listener and operation; nothing when there is none.
    template <class C> void Remove(C* target, void (C::*fn)(Args...)) {
        std::array<unsigned char, kKeySize> key{};
        std::memcpy(key.data(), &fn, sizeof(fn));
        Modify([&](std::vector<Entry>& list) {
            for (auto it = list.rbegin(); it != list.rend(); ++it) {
                if (it->target == target && it->type && *it->type == typeid(C) && it->key == key) {
                    list.erase(std::next(it).base());
                    return;
                }
            }
        });
    }
    // A free handler; the returned token removes it.
    int Add(Function fn) {
        Entry e;
        e.token = ++_lastToken;
        e.call = std::move(fn);
        int token = e.token;
        Modify([&](std::vector<Entry>& list) { list.push_back(std::move(e)); });
        return token;
    }
    void Remove(int token) {
        Modify([&](std::vector<Entry>& list) {
            for (auto it = list.begin(); it != list.end(); ++it) {
                if (it->token == token && token != 0) {
                    list.erase(it);
                    return;
                }
            }
        });
    }

    void Raise(Args... args) const {
        std::shared_ptr<const std::vector<Entry>> snapshot = _entries;
        if (!snapshot) return;
        for (const Entry& e : *snapshot)
            e.call(args...);
    }

    size_t size() const { return _entries ? _entries->size() : 0; }
    bool empty() const { return size() == 0; }
    void Clear() { _entries.reset(); }

private:
    static constexpr size_t kKeySize = 32;
    struct Entry {
        const void* target = nullptr;
        const std::type_info* type = nullptr;
        std::array<unsigned char, kKeySize> key{};
        int token = 0;
        Function call;
    };
    template <class Edit> void Modify(Edit edit) {
        auto next = _entries ? std::make_shared<std::vector<Entry>>(*_entries)
                             : std::make_shared<std::vector<Entry>>();
        edit(*next);
        _entries = std::move(next);
    }

    std::shared_ptr<const std::vector<Entry>> _entries;
    int _lastToken = 0;
};

} // namespace engine
