// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/render/SpriteLibrary.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "render/PictureHeader.h"

namespace engine {

// Turns paths into shared sprites, with one library per engine, made and registered as a service
// when Of first finds none. Load answers from its map or resolves the path to a file, from whose
// header LoadFile builds the sprite.
SpriteLibrary& SpriteLibrary::Of(Engine& engine) {
    if (SpriteLibrary* library = engine.GetService<SpriteLibrary>()) return *library;
    auto made = std::make_shared<SpriteLibrary>(engine.resources());
    // Taken before the move below, which leaves the pointer empty.
    SpriteLibrary& ref = *made;
    engine.SetService(std::move(made));
    return ref;
}

// Null, after a warning, when the header cannot be read. The sprite covers the whole picture, and
// a boundScale of 0.5 turns 100 pixels per unit into 50.
std::shared_ptr<const Sprite> SpriteLibrary::LoadFile(const std::string& file, std::string name) {
    std::string error;
    std::optional<PictureHeader> header = PictureHeader::Read(file, error);
    if (!header) {
        Log::WarningF("Sprite picture ", file, " ", error);
        return nullptr;
    }
    if (header->boundedFrom) {
        Log::WarningF("Sprite picture ", file, " is ", header->boundedFrom->x, " x ", header->boundedFrom->y,
                      " pixels; it is rasterised at most ", PictureHeader::kMaxSide, " pixels a side");
    }
    auto image = std::make_shared<SpriteImage>(file, header->vector, header->size);
    glm::vec4 rect(0, 0, static_cast<float>(header->size.x), static_cast<float>(header->size.y));
    // A bounded picture keeps its world size: fewer pixels, fewer of them per unit.
    return std::make_shared<Sprite>(
        std::move(name), std::move(image), rect, header->pivot.value_or(kDefaultPivot),
        header->pixelsPerUnit.value_or(kDefaultPixelsPerUnit) * header->boundScale);
}

std::shared_ptr<const Sprite> SpriteLibrary::Load(std::string_view path) {
    auto it = _sprites.find(path);
    // A stored null counts as found, so a file that resolved but could not be read is not tried
    // again either.
    if (it != _sprites.end()) return it->second;
    std::shared_ptr<const Sprite> sprite;
    if (std::optional<std::string> file = _resources.Resolve(path, {".svg", ".png"})) {
        sprite = LoadFile(*file, std::string(path));
    } else {
        _resources.WarnMissing(path, "sprite");
    }
    // Misses are remembered too, so a missing path costs one lookup and one warning.
    _sprites.emplace(std::string(path), sprite);
    return sprite;
}

} // namespace engine
