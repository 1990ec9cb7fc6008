#pragma once

#include "game/ui/framework/BaseUIBehaviour.h"
#include "game/ui/screens/GamePlayElement.h"

namespace game {

/// The marker that names a HUD piece: the HUD collects every marker of its subtree at `Init` and finds,
/// hides, shows and lifts pieces through them. The marked object is the piece itself.
///
/// Authored on the HUD template; it has no behaviour of its own and no lifecycle beyond its object's.
class GamePlayElementUI final : public engine::ComponentOf<GamePlayElementUI, BaseUIBehaviour> {
public:
    GamePlayElementUI() = default;
    template <class V>
    void Fields(V& v) {
        BaseUIBehaviour::Fields(v);
        v(_element);
    }

    /// Editor value.
    GamePlayElement _element = GamePlayElement::None;

    GamePlayElement Element() const { return _element; }
};

}  // namespace game
