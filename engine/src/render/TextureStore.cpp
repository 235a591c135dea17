// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/render/TextureStore.h"

#include <cstring>

namespace engine {

TextureId TextureStore::CreateTexture(int width, int height, const uint8_t* rgba) {
    if (width <= 0 || height <= 0 || !rgba) return kNoTexture;
    TextureId id = _next++;
    // When the counter comes round to kNoTexture it skips to 1, so that value is not given out as
    // an id.
    if (_next == kNoTexture) _next = 1;
    Entry& e = _entries[id];
    e.width = width;
    e.height = height;
    // Four bytes a pixel: 2 by 3 reads 24 bytes.
    e.pixels.assign(rgba, rgba + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    e.version = 1;
    return id;
}

bool TextureStore::UpdateTexture(TextureId id, const uint8_t* rgba) {
    auto it = _entries.find(id);
    if (it == _entries.end() || !rgba) return false;
    // Same size: the buffer is reused, nothing is allocated.
    std::memcpy(it->second.pixels.data(), rgba, it->second.pixels.size());
    ++it->second.version;
    return true;
}

bool TextureStore::UpdateTexture(TextureId id, int width, int height, const uint8_t* rgba) {
    auto it = _entries.find(id);
    if (it == _entries.end() || !rgba || width <= 0 || height <= 0) return false;
    Entry& e = it->second;
    e.width = width;
    e.height = height;
    e.pixels.assign(rgba, rgba + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    ++e.version;
    return true;
}

void TextureStore::DestroyTexture(TextureId id) {
    // Unknown ids are not counted.
    if (_entries.erase(id) != 0) ++_destroyCount;
}

glm::ivec2 TextureStore::SizeOf(TextureId id) const {
    const Entry* e = Find(id);
    return e ? glm::ivec2(e->width, e->height) : glm::ivec2(0, 0);
}

const TextureStore::Entry* TextureStore::Find(TextureId id) const {
    auto it = _entries.find(id);
    return it == _entries.end() ? nullptr : &it->second;
}

} // namespace engine
