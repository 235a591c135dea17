// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/render/TextureId.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// Textures other systems make from their own pixels (text, generated images).
// The store keeps a copy of the pixels, so the picture survives a change of
// back-end (a screenshot renders the same textures through the software
// renderer); the render system uploads a texture when it is first drawn and
// again after each update.
//
// Pixels are RGBA, 8 bits per channel, straight (not premultiplied) alpha,
// rows top to bottom, width * height * 4 bytes.
class TextureStore {
public:
    struct Entry {
        int width = 0;
        int height = 0;
        std::vector<uint8_t> pixels;
        // Grows with every update; the back-end re-uploads when it differs from its copy.
        uint64_t version = 0;
    };

    // kNoTexture when the size is not positive or the pixels are missing.
    TextureId CreateTexture(int width, int height, const uint8_t* rgba);
    // Same size as before. False for an unknown id.
    bool UpdateTexture(TextureId id, const uint8_t* rgba);
    // A new size; the id stays.
    bool UpdateTexture(TextureId id, int width, int height, const uint8_t* rgba);
    void DestroyTexture(TextureId id);

    bool Contains(TextureId id) const { return _entries.count(id) != 0; }
    // (0, 0) for an unknown id.
    glm::ivec2 SizeOf(TextureId id) const;
    const Entry* Find(TextureId id) const;
    size_t size() const { return _entries.size(); }
    // Changes whenever a texture is destroyed, so uploaded copies can be dropped.
    uint64_t destroyCount() const { return _destroyCount; }

private:
    std::unordered_map<TextureId, Entry> _entries;
    TextureId _next = 1;
    uint64_t _destroyCount = 0;
};

} // namespace engine
