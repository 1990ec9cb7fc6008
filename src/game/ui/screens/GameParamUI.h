#pragma once

#include "game/numbers/GameParamType.h"
#include "game/ui/framework/BaseUIBehaviour.h"

namespace game {

/// The base of the widgets bound to a number of the game (`TextParamUI`, the progress widgets): the type of
/// parameter the widget shows, which decides how it draws it.
///
/// Not a component on its own; the concrete widgets are. The type is set by binding, or by the template
/// for a widget that is bound to a plain number.
class GameParamUI : public BaseUIBehaviour {
public:
    template <class V>
    void Fields(V& v) {
        BaseUIBehaviour::Fields(v);
        v(_paramType);
    }

    GameParamType ParamType() const { return _paramType; }
    void SetParamType(GameParamType type) { _paramType = type; }

protected:
    GameParamUI() = default;

    GameParamType _paramType = GameParamType::None;
};

}  // namespace game
