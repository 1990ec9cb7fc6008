#pragma once

#include <memory>
#include <optional>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

/// An interface picture: a sprite tinted by the colour, optionally cut by a fill amount (progress bars,
/// round timers) and optionally drawn in grey (locked items).
///
/// A component content adds to an interface object. A filled image shows `FillAmount` (0..1) of itself:
/// horizontally from the left, vertically from the bottom, or radially clockwise from the top.
class Image final : public ComponentOf<Image, Graphic> {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    const std::shared_ptr<const engine::Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<const engine::Sprite> sprite) { _sprite = std::move(sprite); }

    Type GetType() const { return _type; }
    void SetType(Type type) { _type = type; }
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    float FillAmount() const { return _fillAmount; }
    /// Clamped to 0..1; NaN reads as 0.
    void SetFillAmount(float amount);

    bool Grayscale() const { return _grayscale; }
    void SetGrayscale(bool grayscale) { _grayscale = grayscale; }

    /// Whether the sprite's pixel under `screenPoint` is fully transparent, or nothing when the sprite's
    /// pixels cannot be read. A point outside the rectangle reads the nearest edge pixel; a rectangle
    /// without area has no transparent pixel.
    std::optional<bool> IsTransparentAt(Vector2 screenPoint) const;

private:
    std::shared_ptr<const engine::Sprite> _sprite;
    Type _type = Type::Simple;
    FillMethod _fillMethod = FillMethod::Horizontal;
    float _fillAmount = 1.0f;
    bool _grayscale = false;
};

}  // namespace engine
