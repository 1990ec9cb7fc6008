/*
 * Paints sprites on demand and keeps them for the life of the process in one shared library
 * guarded by a mutex. The public functions take the lock and pass the work to helpers that look
 * for a finished sprite first, then check the name, build the art and store the result. Catalogue
 * and inline sprites live in separate lists, while a third map leads from a sprite's address back
 * to its pixels. FillSprites pushes the whole catalogue into a game's resources through those same
 * public functions.
 */
#include "content/sprites/SpriteCatalogue.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>

#include "content/sprites/SpritePainter.h"
#include "content/sprites/SpriteRecipes.h"
#include "game/street/GameResources.h"

namespace content {

namespace sprite_catalogue_detail {

// A sprite and its art in one block, so the sprite handed out is the key to its own pixels. Inline text
// sprites that show a catalogue picture share its art.
struct Painted {
    engine::Sprite sprite;
    std::shared_ptr<const engine::SpriteArt> art;
};

// Needs non-null art, since its pixels are read at once. The sprite is filled in while the block
// is still mutable; callers only get it as const.
std::shared_ptr<const Painted> Make(std::string name, std::shared_ptr<const engine::SpriteArt> art) {
    auto painted = std::make_shared<Painted>();
    painted->art = std::move(art);
    engine::Sprite& sprite = painted->sprite;
    sprite.name = std::move(name);
    const engine::TexturePixels& pixels = painted->art->pixels;
    sprite.width = pixels.width;
    sprite.height = pixels.height;
    const auto width = static_cast<std::size_t>(sprite.width);
    const auto height = static_cast<std::size_t>(sprite.height);
    // The pixel test reads alpha with row 0 at the bottom; the art's rows run from the top.
    sprite.alpha.resize(width * height);
    for (std::size_t y = 0; y < height; ++y) {
        // Points at the alpha byte, the fourth of each RGBA pixel, in the mirrored row. For a
        // picture 4 wide and 3 high, y = 0 starts at (3 - 1 - 0) * 4 * 4 + 3 = 35, the first pixel
        // of the last art row.
        const std::uint8_t* from = &pixels.rgba[(height - 1 - y) * width * 4 + 3];
        std::uint8_t* to = &sprite.alpha[y * width];
        for (std::size_t x = 0; x < width; ++x)
            to[x] = from[x * 4];
    }
    return painted;
}

using PaintedList = std::map<std::string, std::shared_ptr<const Painted>, std::less<>>;

// What this process has painted so far. A picture is painted the first time anything asks for it, so a
// test that looks at one icon, or boots a session without the interface's pictures, pays for no others.
struct Library {
    // Not recursive, so code that already holds it must call the Locked helpers and not the public
    // functions.
    std::mutex mutex;
    PaintedList catalogue;
    PaintedList inlined;
    // Null until the placeholder is first asked for.
    std::shared_ptr<const Painted> placeholder;
    // Keyed by address for lookup only; every key is kept alive by the lists above.
    std::map<const engine::Sprite*, const engine::SpriteArt*> art;
};

// A function-local static is built on first use, and the language makes that safe when several
// threads arrive together.
Library& Shared() {
    static Library library;
    return library;
}

// The sprite handed out shares ownership of the whole block, so its art lives as long as it does.
std::shared_ptr<const engine::Sprite> Remember(Library& library, PaintedList& list, std::string_view key,
                                               std::shared_ptr<const Painted> painted) {
    // The raw pointers stay valid because the block is on the heap and doesn't move when its
    // shared_ptr does. This line and the next must come before the move into the list, which
    // leaves painted empty.
    library.art.emplace(&painted->sprite, painted->art.get());
    auto sprite = std::shared_ptr<const engine::Sprite>(painted, &painted->sprite);
    list.emplace(std::string(key), std::move(painted));
    return sprite;
}

// The list's transparent comparator lets a string_view be looked up without building a
// std::string. The result points at the sprite but shares ownership of the whole block.
std::shared_ptr<const engine::Sprite> Found(const PaintedList& list, std::string_view key) {
    auto found = list.find(key);
    if (found == list.end()) return nullptr;
    return std::shared_ptr<const engine::Sprite>(found->second, &found->second->sprite);
}

// A case-sensitive linear scan, reached only when a key hasn't been painted yet.
bool IsCatalogueKey(std::string_view key) {
    for (const std::string& known : SpriteKeys()) {
        if (known == key) return true;
    }
    return false;
}

// Callers hold the library's lock.
std::shared_ptr<const engine::Sprite> CatalogueLocked(Library& library, std::string_view key) {
    if (std::shared_ptr<const engine::Sprite> sprite = Found(library.catalogue, key)) return sprite;
    if (!IsCatalogueKey(key)) return nullptr;
    // A listed key without art gives null and stores nothing, so the next request tries again.
    std::optional<engine::SpriteArt> art = BuildSpriteArt(key);
    if (!art) return nullptr;
    return Remember(library, library.catalogue, key,
                    Make(std::string(key), std::make_shared<const engine::SpriteArt>(std::move(*art))));
}

// Works like the catalogue lookup, but may take its pixels from a catalogue sprite. The caller
// must hold the lock here too.
std::shared_ptr<const engine::Sprite> InlineLocked(Library& library, std::string_view name) {
    if (std::shared_ptr<const engine::Sprite> sprite = Found(library.inlined, name)) return sprite;
    bool known = false;
    for (const std::string& inlineName : InlineSpriteNames())
        known = known || inlineName == name;
    if (!known) return nullptr;
    std::shared_ptr<const engine::SpriteArt> art;
    const std::string_view shown = InlineSpriteCatalogueKey(name);
    if (!shown.empty()) {
        // A successful call leaves the key in the catalogue list, so the find can't miss. It may
        // also paint that catalogue sprite for the first time, in which case one inline request
        // adds two to the painted count.
        if (CatalogueLocked(library, shown)) art = library.catalogue.find(shown)->second->art;
    }
    // Reached with no art when the name maps to no catalogue picture or that picture couldn't be
    // built; the name's own recipe is tried then.
    if (!art) {
        std::optional<engine::SpriteArt> own = BuildInlineSpriteArt(name);
        if (!own) return nullptr;
        art = std::make_shared<const engine::SpriteArt>(std::move(*own));
    }
    // Even with shared pixels, the inline sprite gets its own block, name and alpha copy, and so
    // its own address in the art map.
    return Remember(library, library.inlined, name, Make(std::string(name), std::move(art)));
}

std::shared_ptr<const engine::Sprite> PlaceholderLocked(Library& library) {
    if (library.placeholder)
        return std::shared_ptr<const engine::Sprite>(library.placeholder, &library.placeholder->sprite);
    // Four by four squares of 8 pixels fill the 32 by 32 picture. A square is magenta when x + y
    // is even: x = 3, y = 1 covers 24 to 32 across and 8 to 16 down, and its sum of 4 makes it
    // magenta.
    SpritePainter checker(32, 32);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            const float x0 = static_cast<float>(x) * 8.0f;
            const float y0 = static_cast<float>(y) * 8.0f;
            checker.RoundRect(x0, y0, x0 + 8, y0 + 8, 0,
                              (x + y) % 2 == 0 ? engine::Color(1, 0, 1) : engine::Color::Black());
        }
    }
    engine::SpriteArt art;
    art.pixels = checker.Take();
    library.placeholder = Make("placeholder", std::make_shared<const engine::SpriteArt>(std::move(art)));
    // The placeholder belongs to neither list, so it skips Remember and has to enter its art here
    // for ArtOf to find it.
    library.art.emplace(&library.placeholder->sprite, library.placeholder->art.get());
    return std::shared_ptr<const engine::Sprite>(library.placeholder, &library.placeholder->sprite);
}

}  // namespace sprite_catalogue_detail

// A key must be listed here and also have a recipe before CatalogueSprite returns anything for it.
// Case matters: "Box" and "box1" are spelt as callers must ask for them.
const std::vector<std::string>& SpriteKeys() {
    static const std::vector<std::string> keys = {
        "IconSoft",
        "IconHard",
        "IconTokens",
        "IconSkull",
        "IconPotion",
        "IconStar",
        "Box",
        "box1",
        "box2",
        "box3",
        "box1-closed",
        "box1-opened",
        "box2-closed",
        "box2-opened",
        "box3-closed",
        "box3-opened",
        "crystals",
        "tokens",
        "IconTaskBox1",
        "IconTaskBox2",
        "IconTaskBox3",
        "cash_per_hour",
        "cash_per_four_hour",
        "cash_per_twenty_four_hour",
        "On",
        "Off",
        "star",
        "star_grey",
        "cards",
        "store",
        "lock",
        "castle",
        "vignette",
        "1",
        "2",
        "3",
        "4",
        "Power",
        "CriticalChance",
        "PassivePower",
        "MaxOfflineTime",
        "SpawnVictimDelay",
        "SoldierLevel",
        "BigVictimCoefficient",
        "KillBoss",
        "KillSimpleVictim",
        "KillBigVictim",
        "CollectBoxes",
        "EarnSoft",
        "KillSquad",
        "None",
        "Common",
        "Rare",
        "Epic",
        "Legendary",
        "Rusty",
        "Duchess",
        "Tinker",
        "Moth",
        "Gunny",
        "Hopper",
        "Patch",
        "Anvil",
        "Vixen",
        "Grizzle",
        "level1",
        "level2",
        "level3",
        "panel",
        "button",
    };
    return keys;
}

// These names are separate from the catalogue keys, so "Box1" here and "box1" there don't collide.
const std::vector<std::string>& InlineSpriteNames() {
    static const std::vector<std::string> names = {"Soft",   "Hard", "Ad",   "Tokens", "Skull",
                                                   "Puzzle", "Box1", "Box2", "Box3",   "Star"};
    return names;
}

std::shared_ptr<const engine::Sprite> CatalogueSprite(std::string_view key) {
    sprite_catalogue_detail::Library& library = sprite_catalogue_detail::Shared();
    const std::lock_guard<std::mutex> lock(library.mutex);
    return sprite_catalogue_detail::CatalogueLocked(library, key);
}

std::shared_ptr<const engine::Sprite> InlineSprite(std::string_view name) {
    sprite_catalogue_detail::Library& library = sprite_catalogue_detail::Shared();
    const std::lock_guard<std::mutex> lock(library.mutex);
    return sprite_catalogue_detail::InlineLocked(library, name);
}

std::shared_ptr<const engine::Sprite> PlaceholderSprite() {
    sprite_catalogue_detail::Library& library = sprite_catalogue_detail::Shared();
    const std::lock_guard<std::mutex> lock(library.mutex);
    return sprite_catalogue_detail::PlaceholderLocked(library);
}

// Matches by address, not by name or content, so a copy of a catalogue sprite gives null. The
// pointer returned stays valid after the lock is released because nothing is ever removed from the
// library.
const engine::SpriteArt* ArtOf(const engine::Sprite& sprite) {
    sprite_catalogue_detail::Library& library = sprite_catalogue_detail::Shared();
    const std::lock_guard<std::mutex> lock(library.mutex);
    auto found = library.art.find(&sprite);
    return found != library.art.end() ? found->second : nullptr;
}

// Counts sprites rather than distinct pixel buffers, so an inline sprite that shares catalogue art
// still adds one.
std::size_t PaintedSpriteCount() {
    sprite_catalogue_detail::Library& library = sprite_catalogue_detail::Shared();
    const std::lock_guard<std::mutex> lock(library.mutex);
    return library.catalogue.size() + library.inlined.size() + (library.placeholder ? 1u : 0u);
}

// Takes no lock itself, because each sprite call locks and unlocks on its own; holding the mutex
// here would lock it twice. Keys without art are skipped.
void FillSprites(game::GameResources& resources) {
    for (const std::string& key : SpriteKeys()) {
        if (std::shared_ptr<const engine::Sprite> sprite = CatalogueSprite(key)) resources.AddSprite(key, sprite);
    }
    resources.SetPlaceholder(PlaceholderSprite());
}

// Hands over the function itself, so painting waits until the filler is run.
void RegisterSprites() {
    game::GameResources::AddFiller(FillSprites);
}

}  // namespace content
