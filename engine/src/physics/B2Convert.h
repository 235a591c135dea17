// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/physics/BodyType.h"

#include <box2d/b2_body.h>
#include <box2d/b2_math.h>
#include <glm/glm.hpp>

namespace engine {

// Between the engine's glm types and Box2D's.
class B2Convert {
public:
    static b2Vec2 ToB2(const glm::vec2& v) { return {v.x, v.y}; }
    static glm::vec2 ToGlm(const b2Vec2& v) { return {v.x, v.y}; }
    static b2BodyType ToB2(BodyType type) {
        // The switch has no default, so a compiler that checks enum switches can point out a newly
        // added BodyType.
        switch (type) {
        case BodyType::Dynamic:
            return b2_dynamicBody;
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Static:
            return b2_staticBody;
        }
        // Reached by a value outside the three enumerators, such as a cast integer; that body
        // becomes dynamic.
        return b2_dynamicBody;
    }
};

} // namespace engine
