#pragma once

#include <optional>
#include <string_view>

#include "engine/render/SpriteArt.h"

namespace content {

/// The pictures of the interface as recipes: every sprite key the game asks for, drawn with
/// `SpritePainter` from a few shapes in the game's palette (icons 128 × 128, street postcards 256 × 160,
/// the panel and button frames as nine-slice art). Nothing for a key no recipe knows.
std::optional<engine::SpriteArt> BuildSpriteArt(std::string_view key);

/// The pictures texts show inline (`<sprite name=Soft>`), by tag name; nothing for an unknown name.
std::optional<engine::SpriteArt> BuildInlineSpriteArt(std::string_view name);

/// The catalogue key whose picture an inline tag shows (`Soft` shows `IconSoft`), so both can share one
/// painting; empty for a tag with a picture of its own.
std::string_view InlineSpriteCatalogueKey(std::string_view name);

}  // namespace content
