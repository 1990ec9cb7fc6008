#pragma once

#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"

namespace engine {

class GameObject;
class Image;
class RectTransform;
class Scene;

/// The small builder content writes interface templates with: named rectangles, their placement, and the
/// images and labels on them, with the engine's default font.
///
/// Made by a template builder for the scene it builds in; it holds nothing but the scene and the font.
class UiBuilder {
public:
    UiBuilder(Scene& scene, std::shared_ptr<const Font> font) : _scene(scene), _font(std::move(font)) {}

    /// A new interface object named `name`, the last child of `parent`: centred, 100 × 100.
    engine::GameObject& Child(engine::GameObject& parent, std::string name);

    /// Stretches the rectangle over its parent, inset by the given margins.
    static RectTransform& Stretch(engine::GameObject& object, float left = 0.0f, float bottom = 0.0f,
                                  float right = 0.0f, float top = 0.0f);
    /// Anchors the rectangle at `anchor` (both corners) with its pivot there too, at `position` from it.
    static RectTransform& Place(engine::GameObject& object, Vector2 anchor, Vector2 position, Vector2 size);
    /// Anchors the rectangle between `anchorMin` and `anchorMax`, with the given offsets of its corners.
    static RectTransform& Span(engine::GameObject& object, Vector2 anchorMin, Vector2 anchorMax, Vector2 offsetMin = {},
                               Vector2 offsetMax = {});

    Image& AddImage(engine::GameObject& object, engine::Color color, bool raycastTarget = true);
    Text& AddText(engine::GameObject& object, std::string text, float fontSize, engine::Color color,
                  TextAlignment alignment = TextAlignment::Center);

    Scene& GetScene() const { return _scene; }
    const std::shared_ptr<const Font>& GetFont() const { return _font; }

private:
    Scene& _scene;
    std::shared_ptr<const Font> _font;
};

}  // namespace engine
