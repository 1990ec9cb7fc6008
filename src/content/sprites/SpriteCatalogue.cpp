#include "content/sprites/SpriteCatalogue.h"

#include <map>

#include "content/sprites/SpritePainter.h"
#include "content/sprites/SpriteRecipes.h"
#include "game/street/GameResources.h"

namespace content {

namespace sprite_catalogue_detail {

// A sprite and its art in one block, so the sprite handed out is the key to its own pixels.
struct Painted {
    engine::Sprite sprite;
    engine::SpriteArt art;
};

std::shared_ptr<const Painted> Make(std::string name, engine::SpriteArt art) {
    auto painted = std::make_shared<Painted>();
    painted->art = std::move(art);
    engine::Sprite& sprite = painted->sprite;
    sprite.name = std::move(name);
    sprite.width = painted->art.pixels.width;
    sprite.height = painted->art.pixels.height;
    // The pixel test reads alpha with row 0 at the bottom; the art's rows run from the top.
    sprite.alpha.resize(static_cast<std::size_t>(sprite.width) * static_cast<std::size_t>(sprite.height));
    for (int y = 0; y < sprite.height; ++y) {
        for (int x = 0; x < sprite.width; ++x) {
            const std::size_t from =
                (static_cast<std::size_t>(sprite.height - 1 - y) * static_cast<std::size_t>(sprite.width) +
                 static_cast<std::size_t>(x)) *
                    4 +
                3;
            sprite.alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(sprite.width) +
                         static_cast<std::size_t>(x)] = painted->art.pixels.rgba[from];
        }
    }
    return painted;
}

struct Library {
    std::vector<std::pair<std::string, std::shared_ptr<const engine::Sprite>>> catalogue;
    std::vector<std::pair<std::string, std::shared_ptr<const engine::Sprite>>> inlined;
    std::shared_ptr<const engine::Sprite> placeholder;
    // Keyed by address for lookup only; every key is kept alive by the lists above.
    std::map<const engine::Sprite*, const engine::SpriteArt*> art;
};

// The sprite handed out shares ownership of the whole block, so its art lives as long as it does.
std::shared_ptr<const engine::Sprite> Remember(Library& library, const std::shared_ptr<const Painted>& painted) {
    library.art.emplace(&painted->sprite, &painted->art);
    return std::shared_ptr<const engine::Sprite>(painted, &painted->sprite);
}

const Library& Built() {
    static const Library library = [] {
        Library out;
        for (const std::string& key : SpriteKeys()) {
            if (std::optional<engine::SpriteArt> art = BuildSpriteArt(key)) {
                out.catalogue.emplace_back(key, Remember(out, Make(key, std::move(*art))));
            }
        }
        for (const std::string& name : InlineSpriteNames()) {
            if (std::optional<engine::SpriteArt> art = BuildInlineSpriteArt(name)) {
                out.inlined.emplace_back(name, Remember(out, Make(name, std::move(*art))));
            }
        }
        SpritePainter checker(32, 32);
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 4; ++x) {
                const float x0 = static_cast<float>(x) * 8.0f;
                const float y0 = static_cast<float>(y) * 8.0f;
                checker.RoundRect(x0, y0, x0 + 8, y0 + 8, 0,
                                  (x + y) % 2 == 0 ? engine::Color(1, 0, 1) : engine::Color::Black());
            }
        }
        engine::SpriteArt placeholderArt;
        placeholderArt.pixels = checker.Take();
        out.placeholder = Remember(out, Make("placeholder", std::move(placeholderArt)));
        return out;
    }();
    return library;
}

std::shared_ptr<const engine::Sprite> Lookup(
    const std::vector<std::pair<std::string, std::shared_ptr<const engine::Sprite>>>& list, std::string_view key) {
    for (const auto& [name, sprite] : list) {
        if (name == key) return sprite;
    }
    return nullptr;
}

}  // namespace sprite_catalogue_detail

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

const std::vector<std::string>& InlineSpriteNames() {
    static const std::vector<std::string> names = {"Soft",   "Hard", "Ad",   "Tokens", "Skull",
                                                   "Puzzle", "Box1", "Box2", "Box3",   "Star"};
    return names;
}

std::shared_ptr<const engine::Sprite> CatalogueSprite(std::string_view key) {
    return sprite_catalogue_detail::Lookup(sprite_catalogue_detail::Built().catalogue, key);
}

std::shared_ptr<const engine::Sprite> InlineSprite(std::string_view name) {
    return sprite_catalogue_detail::Lookup(sprite_catalogue_detail::Built().inlined, name);
}

std::shared_ptr<const engine::Sprite> PlaceholderSprite() {
    return sprite_catalogue_detail::Built().placeholder;
}

const engine::SpriteArt* ArtOf(const engine::Sprite& sprite) {
    const auto& art = sprite_catalogue_detail::Built().art;
    auto found = art.find(&sprite);
    return found != art.end() ? found->second : nullptr;
}

void FillSprites(game::GameResources& resources) {
    for (const auto& [key, sprite] : sprite_catalogue_detail::Built().catalogue)
        resources.AddSprite(key, sprite);
    resources.SetPlaceholder(PlaceholderSprite());
}

void RegisterSprites() {
    game::GameResources::AddFiller(FillSprites);
}

}  // namespace content
