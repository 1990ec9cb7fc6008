#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/ui/Sprite.h"
#include "game/core/EnumTools.h"

namespace game {

/// One sprite of the catalogue under its key.
struct TextureDataValues {
    std::string Key;
    std::shared_ptr<const engine::Sprite> Value;
};

/// One mesh of the catalogue under its key.
struct MeshDataValues {
    std::string Key;
    std::shared_ptr<const engine::Mesh> Value;
};

/// The catalogue of interface pictures and street meshes, looked up by key (exact, case-sensitive), with a
/// placeholder for any key it does not hold, so a missing picture or mesh shows as the placeholder rather
/// than as nothing.
///
/// The content provides the catalogue: a provider (`SetProvider`) hands over a whole catalogue, and fillers
/// (`AddFiller`, one per kind of content: meshes, sprites) add their entries to it. `Instance` builds it on
/// first use, and again on every use while there is nothing to build. Providers, fillers and the loaded
/// catalogue belong to the current game context; the catalogue is read-only once loaded.
class GameResources {
public:
    using Provider = std::function<std::shared_ptr<const GameResources>()>;
    using Filler = std::function<void(GameResources&)>;

    /// Replaces the provider; the catalogue is built again on next use.
    static void SetProvider(Provider provider);
    /// Adds a filler, run in the order added over the provider's catalogue (or an empty one); the catalogue
    /// is built again on next use.
    static void AddFiller(Filler filler);
    /// The loaded catalogue, or null while there is none.
    static const GameResources* Instance();

    void AddSprite(std::string key, std::shared_ptr<const engine::Sprite> sprite);
    void SetPlaceholder(std::shared_ptr<const engine::Sprite> placeholder) { _placeholder = std::move(placeholder); }
    const std::vector<TextureDataValues>& Sprites() const { return _spritesData; }

    /// The first sprite whose key equals `key`; the placeholder when none does.
    std::shared_ptr<const engine::Sprite> FindSprite(std::string_view key) const;

    /// The same through the loaded catalogue; null when there is no catalogue.
    static std::shared_ptr<const engine::Sprite> GetSprite(std::string_view key);
    /// The sprite named after the enumeration member.
    template <ReflectedEnum E>
    static std::shared_ptr<const engine::Sprite> GetSprite(E type) {
        return GetSprite(EnumTools::Name(type));
    }

    /// Appends a mesh; an earlier entry with the same key keeps winning the lookup.
    void AddMesh(std::string key, std::shared_ptr<const engine::Mesh> mesh);
    void SetMeshPlaceholder(std::shared_ptr<const engine::Mesh> placeholder) {
        _meshPlaceHolder = std::move(placeholder);
    }
    const std::shared_ptr<const engine::Mesh>& MeshPlaceholder() const { return _meshPlaceHolder; }
    const std::vector<MeshDataValues>& Meshes() const { return _meshData; }

    /// The first mesh whose key equals `key`; the placeholder when none does.
    std::shared_ptr<const engine::Mesh> FindMesh(std::string_view key) const;

    /// The same through the loaded catalogue; null when there is no catalogue.
    static std::shared_ptr<const engine::Mesh> GetMesh(std::string_view key);
    /// The mesh named after the enumeration member.
    template <ReflectedEnum E>
    static std::shared_ptr<const engine::Mesh> GetMesh(E type) {
        return GetMesh(EnumTools::Name(type));
    }

private:
    std::vector<TextureDataValues> _spritesData;
    std::shared_ptr<const engine::Sprite> _placeholder;
    std::vector<MeshDataValues> _meshData;
    std::shared_ptr<const engine::Mesh> _meshPlaceHolder;
};

}  // namespace game
