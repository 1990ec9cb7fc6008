#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/SpriteArt.h"
#include "engine/ui/Sprite.h"

namespace game {
class GameResources;
}

namespace content {

/// Every sprite key the game asks the catalogue for, in catalogue order: currency and reward icons, boxes
/// and chests, the time-skip badges, toggles, stars, the HUD's bottom buttons, lock and castle, the street
/// postcards "1".."4", the items row icons, challenge pictures, card frames and emblems, level stars, and
/// the panel and button frames.
const std::vector<std::string>& SpriteKeys();
/// Every name a text may show inline with `<sprite name=X>`.
const std::vector<std::string>& InlineSpriteNames();

/// The catalogue sprite of a key, null for a key no recipe knows.
std::shared_ptr<const engine::Sprite> CatalogueSprite(std::string_view key);
/// The inline text sprite of a tag name, null for an unknown name.
std::shared_ptr<const engine::Sprite> InlineSprite(std::string_view name);
/// What a missing key shows: a magenta-and-black checker.
std::shared_ptr<const engine::Sprite> PlaceholderSprite();
/// The pixels (and nine-slice borders) of a sprite this catalogue made; null for any other sprite.
const engine::SpriteArt* ArtOf(const engine::Sprite& sprite);

/// How many pictures this process has painted so far (catalogue, inline and placeholder): each is painted
/// the first time it is asked for and kept, shared read-only by every session.
std::size_t PaintedSpriteCount();

/// Adds every catalogue sprite, and the placeholder, to `resources`, painting the ones not painted yet.
void FillSprites(game::GameResources& resources);

/// Installs the sprite filler in the current context's `GameResources`, beside the meshes; the catalogue
/// list calls it at boot.
void RegisterSprites();

}  // namespace content
