#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace engine::ui {

// Pixels an interface element shows: rendered text or a loaded picture, in
// RGBA order, 8 bits each, straight (not premultiplied) alpha. A drawing
// back-end keeps its texture for the bitmap in `backendTexture` and uploads
// again when `version` has moved on.
class UiBitmap {
public:
    int width() const { return _width; }
    int height() const { return _height; }
    bool empty() const { return _width == 0 || _height == 0; }
    const uint8_t* pixels() const { return _pixels.data(); }
    uint8_t* pixels() { return _pixels.data(); }
    uint64_t version() const { return _version; }

    // Keeps the memory when it shrinks, so re-rendering text seldom allocates.
    void Resize(int width, int height);
    // Call after writing new pixels.
    void Touch() { ++_version; }

    // Owned by the drawing back-end (its texture); released with the bitmap.
    mutable std::shared_ptr<void> backendTexture;
    mutable uint64_t backendVersion = 0;

private:
    int _width = 0;
    int _height = 0;
    uint64_t _version = 1;
    std::vector<uint8_t> _pixels;
};

} // namespace engine::ui
