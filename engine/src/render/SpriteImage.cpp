#include "engine/render/SpriteImage.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<uint64_t> g_nextImageId{1};
} // namespace

SpriteImage::SpriteImage(std::string file, bool vector, glm::ivec2 size)
    : _file(std::move(file)), _vector(vector), _size(size), _id(g_nextImageId++) {}

} // namespace engine
