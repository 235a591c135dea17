// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/core/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <unordered_map>

namespace engine {

std::string TypeName::Plain(const char* mangled) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string full = (status == 0 && demangled) ? demangled.get() : mangled;
    // Drop namespace qualifiers outside template arguments: "a::b::C<d::E>" -> "C<d::E>".
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i < full.size(); ++i) {
        char ch = full[i];
        if (ch == '<')
            ++depth;
        else if (ch == '>')
            --depth;
        else if (depth == 0 && ch == ':' && i + 1 < full.size() && full[i + 1] == ':') {
            start = i + 2;
            ++i;
        }
    }
    return full.substr(start);
}

const std::string& TypeName::Of(const std::type_info& type) {
    // A cache of a pure function of the type; it never changes what a name reads.
    static std::unordered_map<std::type_index, std::string> cache;
    auto it = cache.find(std::type_index(type));
    if (it != cache.end()) return it->second;
    return cache.emplace(std::type_index(type), Plain(type.name())).first->second;
}

} // namespace engine
