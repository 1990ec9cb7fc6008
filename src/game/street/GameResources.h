#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/frame/EnumTools.h"

namespace game {

/// One sprite of the catalogue under its key.
struct TextureDataValues {
    std::string Key;
    std::shared_ptr<const engine::Sprite> Value;
};

/// The catalogue of interface pictures, looked up by key (exact, case-sensitive), with a placeholder for any
/// key it does not hold, so a missing picture shows as the placeholder rather than as nothing.
///
/// The content provides the catalogue (`SetProvider`); `Instance` asks for it on first use and again on
/// every use while the provider yields nothing. The provider and the loaded catalogue belong to the current
/// game context; the catalogue is read-only once loaded.
class GameResources {
public:
    using Provider = std::function<std::shared_ptr<const GameResources>()>;

    static void SetProvider(Provider provider);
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

private:
    std::vector<TextureDataValues> _spritesData;
    std::shared_ptr<const engine::Sprite> _placeholder;
};

}  // namespace game
