#include "game/ui/screens/MapElement.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/street/GameResources.h"
#include "game/texts/Localization.h"

namespace game {

std::shared_ptr<const engine::Sprite> MapElement::Sprite() const {
    const engine::Image* image = _image.Get();
    return image != nullptr ? image->GetSprite() : nullptr;
}

std::string MapElement::LocalizedName() const {
    return Localization::Localized(_name);
}

void MapElement::UpdateLocalization() {
    if (engine::Text* label = _nameText.Get()) label->SetText(LocalizedName());
}

void MapElement::CollectLocalizationKeys(std::vector<std::string>& keys) const {
    if (!_name.empty()) keys.push_back(_name);
}

void MapElement::SetImage() {
    _revealed = true;
    engine::Image* image = _image.Get();
    if (image == nullptr) return;
    image->SetSprite(GameResources::GetSprite(std::to_string(_region)));
    // The unknown look is a dark tint over no picture; a reached street shows its postcard as drawn.
    image->SetColor(engine::Color::White());
}

}  // namespace game
