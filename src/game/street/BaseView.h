#pragma once

#include "game/core/BaseBehaviour.h"

namespace game {

/// The base of entity views. A view is copied from its template by the pool and bound to a model:
/// `Init` runs when the view is taken out of the pool for a model, `Clear` just before it goes back.
/// Owned by its scene object; driven by its model, never by the engine.
class BaseView : public BaseBehaviour {
public:
    virtual void Init() {}
    virtual void Clear() {}

protected:
    BaseView() = default;
    BaseView(const BaseView& other) = default;
};

}  // namespace game
