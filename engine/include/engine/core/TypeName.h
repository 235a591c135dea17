// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <typeindex>
#include <typeinfo>

namespace engine {

// Plain class names for messages and logs: "Game", never a mangled name and
// never a namespace qualifier ("EnemyScripts::IdleState" reads "IdleState").
class TypeName {
public:
    static const std::string& Of(const std::type_info& type);
    template <class T> static const std::string& Of() { return Of(typeid(T)); }
    static std::string Plain(const char* mangled);
};

} // namespace engine
