// SPDX-License-Identifier: GPL-3.0-or-later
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
    // The file's own size when it was more than kMaxSide pixels a side: `size`
    // is then `boundScale` times it, and the sprite's pixels per unit are scaled
    // by the same, so it keeps its world size but is never rasterised larger.
    std::optional<glm::vec2> boundedFrom;
    float boundScale = 1.0f;

    // No picture is rasterised larger than this on a side.
    static constexpr int kMaxSide = 8192;

    // Empty with `error` set when the file is not a readable SVG or PNG, or is larger than
    // its kind may be (FileLimit::kSvg, FileLimit::kPng), which is known before it is read.
    static std::optional<PictureHeader> Read(const std::string& file, std::string& error);
    // The same check on a file's bytes (a PNG's first 24 are enough), chosen by the name's
    // extension as Read chooses it: nothing reaches the image decoder that fails it.
    static std::optional<PictureHeader> Check(std::string_view fileName, std::string_view bytes,
                                              std::string& error);
    static std::optional<PictureHeader> ParseSvg(std::string_view text, std::string& error);
    // Empty when the text is a whole XML document: every element closed, the root
    // last. Otherwise what is wrong (a cut-off file ends inside an element).
    static std::optional<std::string> IncompleteXml(std::string_view text);
};

} // namespace engine
