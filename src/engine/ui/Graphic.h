#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {

/// The base of everything the interface draws (images, texts): a colour, whether it catches pointer
/// rays, and a render-queue hint for the renderer.
///
/// Lives on an object with a `RectTransform` under a `Canvas`; without a rectangle it is never hit. The
/// pointer dispatcher asks `Raycast` of every graphic it meets.
class Graphic : public Component {
public:
    engine::Color GetColor() const { return _color; }
    void SetColor(engine::Color color) { _color = color; }
    /// Keeps the colour and sets its alpha.
    void SetAlpha(float alpha) { _color.a = alpha; }

    /// Whether the graphic catches pointer rays at all.
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    /// Drawing order hint for the material; 0 leaves the renderer's default.
    int RenderQueue() const { return _renderQueue; }
    void SetRenderQueue(int queue) { _renderQueue = queue; }

    /// Whether a pointer at `screenPoint` hits this graphic: it is a ray target, active and enabled, and its
    /// rectangle covers the point. Input groups are the dispatcher's business.
    virtual bool Raycast(Vector2 screenPoint) const;

protected:
    Graphic() = default;
    Graphic(const Graphic& other) = default;

private:
    engine::Color _color = engine::Color::White();
    bool _raycastTarget = true;
    int _renderQueue = 0;
};

}  // namespace engine
