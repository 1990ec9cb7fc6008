#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "game/ui/framework/BaseUIBehaviour.h"
#include "game/ui/framework/SafeAreaData.h"

namespace engine {
class RectTransform;
}

namespace game {

/// Keeps a panel inside the screen's safe area (away from notches, cut-outs and rounded corners) by
/// setting its anchors to the area, on the sides its flags name.
///
/// A component content puts on full-screen panels. Every frame (the engine's update, after the game's
/// frame loop) it reads the safe area (the simulated device's when `Sim` is set) and applies it when it
/// has changed.
class SafeArea final : public engine::ComponentOf<SafeArea, BaseUIBehaviour> {
public:
    SafeArea();
    template <class V>
    void Fields(V& v) {
        BaseUIBehaviour::Fields(v);
        v(_x);
        v(_y);
        v(_left);
        v(_right);
        v(_bottom);
        v(_top);
    }

    // Editor values: `_x` / `_y` follow the area horizontally / vertically (off: the full width / height);
    // the side flags say which anchors follow it.
    bool _x = true;
    bool _y = true;
    bool _left = true;
    bool _right = true;
    bool _bottom = true;
    bool _top = true;

    /// The simulated device of the current game context; `None` in the game.
    static DeviceType Sim();
    static void SetSim(DeviceType device);

    /// The safe area in pixels.
    static engine::Rect GetSafeArea();
    void ApplySafeArea(engine::Rect rect);
    engine::Rect LastSafeArea() const { return _lastSafeArea; }

protected:
    void Awake() override;
    void Update(float deltaTime) override;

private:
    engine::Ref<engine::RectTransform> _panel;
    engine::Rect _lastSafeArea;
};

}  // namespace game
