#pragma once

#include <memory>
#include <string_view>

#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/street/GameResources.h"

namespace game {

/// Short forms: pictures and meshes from the catalogue, and the grey look of locked items.
/// Stateless; every image operation takes a null image quietly and returns the image it was given.
class GameResourcesTools {
public:
    static std::shared_ptr<const engine::Sprite> GetSprite(std::string_view key) {
        return GameResources::GetSprite(key);
    }
    template <ReflectedEnum E>
    static std::shared_ptr<const engine::Sprite> GetSprite(E type) {
        return GameResources::GetSprite(type);
    }

    static std::shared_ptr<const engine::Mesh> GetMesh(std::string_view key) { return GameResources::GetMesh(key); }
    template <ReflectedEnum E>
    static std::shared_ptr<const engine::Mesh> GetMesh(E type) {
        return GameResources::GetMesh(type);
    }

    static engine::Image* SetGrayscaleMaterial(engine::Image* image) { return SetGrayscaleState(image, true); }
    static engine::Image* RestoreDefaultMaterial(engine::Image* image) { return SetGrayscaleState(image, false); }
    static engine::Image* SetGrayscaleState(engine::Image* image, bool active) {
        if (image != nullptr) image->SetGrayscale(active);
        return image;
    }
};

}  // namespace game
