#include "game/ui/screens/MapElement.h"

#include <string>

#include "engine/ui/Image.h"
#include "game/street/GameResources.h"

namespace game {

std::shared_ptr<const engine::Sprite> MapElement::Sprite() const {
    const engine::Image* image = _image.Get();
    return image != nullptr ? image->GetSprite() : nullptr;
}

void MapElement::SetImage() {
    _revealed = true;
    engine::Image* image = _image.Get();
    if (image == nullptr) return;
    image->SetSprite(GameResources::GetSprite(std::to_string(_region)));
    // The unknown look is a dark tint over no picture; a reached street shows its postcard as drawn.
    image->SetColor(engine::Color::White());
}

void MapElement::VisitRefs(engine::RefVisitor& visitor) {
    BaseUIBehaviour::VisitRefs(visitor);
    visitor(_image);
}

}  // namespace game
