#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "game/street/BaseView.h"

namespace game {

/// One road tile of the endless street: a trigger over its length that tells the street view when the car
/// enters it, a ground slab for the spawn points, and the spawner it carries.
///
/// Owned by its scene object under the street view; built by `MapBuilder`. The street view subscribes to
/// `CarPassed` at its `Init` and moves the tile ahead when the road recycles it.
class TileView : public engine::ComponentOf<TileView, BaseView> {
public:
    /// Raised with this tile when the car (layer 8) enters it.
    engine::Event<TileView*> CarPassed;

    template <class V>
    void Fields(V& v) {
        BaseView::Fields(v);
        v(_model);
    }

    /// The tile's visual object, whose local scale x and z are the tile's width and length.
    void SetModel(engine::Transform* model) { _model = model; }
    engine::Transform* ModelTransform() const { return _model.Get(); }
    /// Across the street (0 without a visual object).
    float GetWidth() const;
    /// Along the street (0 without a visual object).
    float GetHeight() const;

    /// The street's return: the tile's world z decreases by `delta`.
    void Return(float delta);

    /// What the engine reports when a collider enters the tile, with the layer of the other side.
    void OnEnter(int otherLayer);

protected:
    void OnTriggerEnter(engine::Component& otherCollider) override;

private:
    engine::Ref<engine::Transform> _model;
};

}  // namespace game
