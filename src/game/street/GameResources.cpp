#include "game/street/GameResources.h"

#include "game/frame/Context.h"

namespace game {

namespace game_resources_detail {

struct ResourcesState {
    GameResources::Provider provider;
    std::shared_ptr<const GameResources> loaded;
};

ResourcesState& State() {
    return Context::Current().Get<ResourcesState>();
}

}  // namespace game_resources_detail

void GameResources::SetProvider(Provider provider) {
    game_resources_detail::ResourcesState& state = game_resources_detail::State();
    state.provider = std::move(provider);
    state.loaded.reset();
}

const GameResources* GameResources::Instance() {
    game_resources_detail::ResourcesState& state = game_resources_detail::State();
    if (!state.loaded && state.provider) state.loaded = state.provider();
    return state.loaded.get();
}

void GameResources::AddSprite(std::string key, std::shared_ptr<const engine::Sprite> sprite) {
    _spritesData.push_back(TextureDataValues{std::move(key), std::move(sprite)});
}

std::shared_ptr<const engine::Sprite> GameResources::FindSprite(std::string_view key) const {
    for (const TextureDataValues& entry : _spritesData) {
        if (entry.Key == key) return entry.Value;
    }
    return _placeholder;
}

std::shared_ptr<const engine::Sprite> GameResources::GetSprite(std::string_view key) {
    const GameResources* resources = Instance();
    return resources != nullptr ? resources->FindSprite(key) : nullptr;
}

}  // namespace game
