#pragma once

#include "game/ui/framework/BaseButton.h"

namespace game {

/// Marks the button a window closes with: the window finds the first one in its subtree and makes its
/// click close the window (and its dimmed background clicks it).
class CloseWindowButton final : public engine::ComponentOf<CloseWindowButton, BaseButton> {
public:
    template <class V>
    void Fields(V& v) {
        BaseButton::Fields(v);
    }
};

}  // namespace game
