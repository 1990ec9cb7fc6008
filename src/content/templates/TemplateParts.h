#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/street/GameResources.h"
#include "game/ui/framework/BaseButton.h"

namespace content {

/// The small pieces every screen template builds the same way.
namespace template_parts {

/// A label that lets presses through to the button or row under it.
inline engine::Text& PassThroughLabel(engine::UiBuilder& ui, engine::GameObject& object, std::string text, float size,
                                      engine::Color colour,
                                      engine::TextAlignment alignment = engine::TextAlignment::Center) {
    engine::Text& label = ui.AddText(object, std::move(text), size, colour, alignment);
    label.SetRaycastTarget(false);
    return label;
}

/// A panel: the rounded frame with its lighter border, in the frame's own colour unless `tint` says otherwise.
inline engine::Image& AddPanel(engine::UiBuilder& ui, engine::GameObject& object, bool raycastTarget = true,
                               engine::Color tint = engine::Color::White()) {
    engine::Image& image = ui.AddImage(object, tint, raycastTarget);
    image.SetSprite(game::GameResources::GetSprite("panel"));
    return image;
}

/// A button's face: the raised key, tinted by the button's colour (and by the disabled grey later).
inline engine::Image& AddButtonFace(engine::UiBuilder& ui, engine::GameObject& object, engine::Color colour) {
    engine::Image& image = ui.AddImage(object, colour);
    image.SetSprite(game::GameResources::GetSprite("button"));
    return image;
}

/// A tappable button on `object`: its graphic, the engine button and the game's button of kind `B`, reading
/// its label from `label` when given.
template <class B = game::BaseButton>
B& MakeButton(engine::UiBuilder& ui, engine::GameObject& object, engine::Color colour, engine::Text* label) {
    engine::Image& image = AddButtonFace(ui, object, colour);
    engine::Button& engineButton = object.AddComponent<engine::Button>();
    B& button = object.AddComponent<B>();
    button._button = &engineButton;
    button._image = &image;
    button._text = label;
    return button;
}

}  // namespace template_parts
}  // namespace content
