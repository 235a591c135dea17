#pragma once
#include <optional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

namespace engine {

// What a sprite needs to know of a picture file before anything is drawn: its
// kind, its size and the sprite settings an SVG may carry on its root element.
// Read without a back-end, so sprites load the same with or without a display.
struct PictureHeader {
    bool vector = false;
    glm::ivec2 size{0, 0};
    std::optional<glm::vec2> pivot;
    std::optional<float> pixelsPerUnit;

    // Empty with `error` set when the file is not a readable SVG or PNG.
    static std::optional<PictureHeader> Read(const std::string& file, std::string& error);
    static std::optional<PictureHeader> ParseSvg(std::string_view text, std::string& error);
};

} // namespace engine
