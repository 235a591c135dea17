// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <memory>

namespace engine {

// Shared by an object and every handle to it; says whether the object still exists.
struct LifeToken {
    bool alive = true;
};

// Base of everything a handle can point at: scene objects and components.
class Object {
public:
    Object() : _life(std::make_shared<LifeToken>()) {}
    virtual ~Object() { _life->alive = false; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    bool IsAlive() const { return _life->alive; }
    const std::shared_ptr<LifeToken>& lifeToken() const { return _life; }

    // Engine use: handles read empty from now on, though the memory may live until the frame ends.
    void MarkGone() { _life->alive = false; }

private:
    std::shared_ptr<LifeToken> _life;
};

} // namespace engine
