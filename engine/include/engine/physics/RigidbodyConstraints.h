// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

namespace engine {

// Which parts of a body's motion the simulation may not change. Any
// combination; a transform write still moves a frozen body.
enum class RigidbodyConstraints : uint8_t {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePosition = 3,
    FreezeRotation = 4,
    FreezeAll = 7,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<uint8_t>(a) & static_cast<uint8_t>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<uint8_t>(set) & static_cast<uint8_t>(flag)) == static_cast<uint8_t>(flag);
}

} // namespace engine
