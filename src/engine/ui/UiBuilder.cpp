/*
 * Builds interface objects for templates: create a child, position its rectangle, then attach an
 * image or a label. Stretch is Span with the anchors at the parent's corners, while Place pins
 * both anchors to one point. The placement methods and the Add methods return the component they
 * set up, so callers can adjust it further.
 */
#include "engine/ui/UiBuilder.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"

namespace engine {

engine::GameObject& UiBuilder::Child(engine::GameObject& parent, std::string name) {
    return _scene.CreateGameObject(std::move(name), &parent.Transform(), true);
}

RectTransform& UiBuilder::Stretch(engine::GameObject& object, float left, float bottom, float right, float top) {
    // Right and top margins are negated because offsets point right and up: a right margin of 10
    // becomes offsetMax.x = -10, inside the parent.
    return Span(object, {0.0f, 0.0f}, {1.0f, 1.0f}, {left, bottom}, {-right, -top});
}

RectTransform& UiBuilder::Place(engine::GameObject& object, Vector2 anchor, Vector2 position, Vector2 size) {
    RectTransform& rect = object.AddRectTransform();
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    // With the pivot on the anchor, anchor {1, 1} and position {-10, -10} put the top right corner
    // 10 units inside the parent's.
    rect.SetPivot(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

RectTransform& UiBuilder::Span(engine::GameObject& object, Vector2 anchorMin, Vector2 anchorMax, Vector2 offsetMin,
                               Vector2 offsetMax) {
    RectTransform& rect = object.AddRectTransform();
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    rect.SetPivot({0.5f, 0.5f});
    // Cleared before the offsets are set, so no earlier placement is left for them to build on.
    rect.SetAnchoredPosition({});
    rect.SetSizeDelta({});
    rect.SetOffsetMin(offsetMin);
    rect.SetOffsetMax(offsetMax);
    return rect;
}

Image& UiBuilder::AddImage(engine::GameObject& object, engine::Color color, bool raycastTarget) {
    Image& image = object.AddComponent<Image>();
    image.SetColor(color);
    image.SetRaycastTarget(raycastTarget);
    return image;
}

Text& UiBuilder::AddText(engine::GameObject& object, std::string text, float fontSize, engine::Color color,
                         TextAlignment alignment) {
    Text& label = object.AddComponent<Text>();
    label.SetFont(_font);
    label.SetText(std::move(text));
    label.SetFontSize(fontSize);
    label.SetColor(color);
    label.SetAlignment(alignment);
    // Labels are read, not pressed: a tap on one goes to whatever it lies on.
    label.SetRaycastTarget(false);
    return label;
}

}  // namespace engine
