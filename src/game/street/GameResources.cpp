/*
 * Builds the picture and mesh catalogue on demand and caches it in the current context. Changing
 * the provider or adding a filler drops the cache, and the next `Instance` call asks the provider
 * first, then runs the fillers over a copy. The static lookups go through `Instance`, so they can
 * trigger that build.
 */
#include "game/street/GameResources.h"

#include "game/core/Context.h"

namespace game {

namespace game_resources_detail {

struct ResourcesState {
    GameResources::Provider provider;
    std::vector<GameResources::Filler> fillers;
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

void GameResources::AddFiller(Filler filler) {
    game_resources_detail::ResourcesState& state = game_resources_detail::State();
    // An empty function is left out because calling it during the build would throw.
    if (filler) state.fillers.push_back(std::move(filler));
    state.loaded.reset();
}

// The pointer is borrowed from the cache: a later `SetProvider` or `AddFiller` can free the
// catalogue, so it should not be kept.
const GameResources* GameResources::Instance() {
    game_resources_detail::ResourcesState& state = game_resources_detail::State();
    if (state.loaded) return state.loaded.get();
    std::shared_ptr<const GameResources> provided = state.provider ? state.provider() : nullptr;
    if (state.fillers.empty()) {
        // The provider's own object is kept without a copy. A null result is not remembered as
        // loaded, so the provider is asked again on the next call.
        state.loaded = std::move(provided);
        return state.loaded.get();
    }
    // The fillers add to a copy, so a provider may hand out a shared catalogue.
    auto built = provided ? std::make_shared<GameResources>(*provided) : std::make_shared<GameResources>();
    for (const Filler& filler : state.fillers)
        filler(*built);
    state.loaded = std::move(built);
    return state.loaded.get();
}

void GameResources::AddSprite(std::string key, std::shared_ptr<const engine::Sprite> sprite) {
    _spritesData.push_back(TextureDataValues{std::move(key), std::move(sprite)});
}

std::shared_ptr<const engine::Sprite> GameResources::FindSprite(std::string_view key) const {
    for (const TextureDataValues& entry : _spritesData) {
        // A matching entry wins even if its value is null; the placeholder covers absent keys
        // only, and is null until set.
        if (entry.Key == key) return entry.Value;
    }
    return _placeholder;
}

std::shared_ptr<const engine::Sprite> GameResources::GetSprite(std::string_view key) {
    const GameResources* resources = Instance();
    return resources != nullptr ? resources->FindSprite(key) : nullptr;
}

void GameResources::AddMesh(std::string key, std::shared_ptr<const engine::Mesh> mesh) {
    _meshData.push_back(MeshDataValues{std::move(key), std::move(mesh)});
}

std::shared_ptr<const engine::Mesh> GameResources::FindMesh(std::string_view key) const {
    for (const MeshDataValues& entry : _meshData) {
        if (entry.Key == key) return entry.Value;
    }
    return _meshPlaceHolder;
}

std::shared_ptr<const engine::Mesh> GameResources::GetMesh(std::string_view key) {
    const GameResources* resources = Instance();
    // The returned mesh shares ownership, so it outlives a rebuild of the catalogue.
    return resources != nullptr ? resources->FindMesh(key) : nullptr;
}

}  // namespace game
