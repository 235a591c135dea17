// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace engine {

// Dynamic bodies are moved by gravity, forces and contacts; kinematic ones
// only by their velocity; static ones only by transform writes.
enum class BodyType { Dynamic, Kinematic, Static };

// Force is spread over the next physics step; Impulse changes the velocity at once.
enum class ForceMode { Force, Impulse };

} // namespace engine
