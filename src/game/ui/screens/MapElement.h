#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/framework/BaseUIBehaviour.h"

namespace engine {
struct Sprite;
}  // namespace engine

namespace game {

/// One street on the map window: its display name, its number and the picture that is shown once the
/// player has reached it (until then the element keeps its dark, unknown look). The name is a localization
/// key: the card's label and the button's "Go to …" line show it in the current language.
///
/// Authored as a child of the map window's template, one per street in street order; the map window
/// reveals it at its start when the street is already reached, and when the player buys its way there.
class MapElement final : public engine::ComponentOf<MapElement, BaseUIBehaviour> {
public:
    MapElement() = default;
    template <class V>
    void Fields(V& v) {
        BaseUIBehaviour::Fields(v);
        v(_name);
        v(_image);
        v(_nameText);
        v(_region);
    }

    // Editor values.
    /// The street's display name, shown in the button's "Go to …" line.
    std::string _name;
    engine::Ref<engine::Image> _image;
    /// The card's name label.
    engine::Ref<engine::Text> _nameText;
    /// The street number; its decimal text is the picture's sprite key.
    std::int32_t _region = 0;

    const std::string& Name() const { return _name; }
    /// The name in the current language.
    std::string LocalizedName() const;
    /// Writes the card's label in the current language.
    void UpdateLocalization();
    void CollectLocalizationKeys(std::vector<std::string>& keys) const override;
    std::int32_t Region() const { return _region; }
    /// The picture shown now (null before it is revealed, unless the template set one).
    std::shared_ptr<const engine::Sprite> Sprite() const;
    /// Shows the street's picture: the catalogue sprite keyed by the street number.
    void SetImage();
    bool IsRevealed() const { return _revealed; }

private:
    bool _revealed = false;
};

}  // namespace game
