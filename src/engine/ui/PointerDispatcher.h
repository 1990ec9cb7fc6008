#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class GameObject;
class Graphic;
class InputState;
class Scene;

/// One graphic under the pointer.
struct RaycastResult {
    engine::GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    /// Drawing position among all hits of the cast; higher is drawn later, so lies above.
    int depth = 0;
};

/// The interface's pointer: the ray cast that finds what lies under a point, and the per-frame delivery of
/// enter, exit, down, up, click and drag events to the handlers of what was hit.
///
/// Owned by the `UiSystem`; `Process` runs once per frame at the engine's pointer step, after the frame's
/// input is applied and before the updates, so a press handled here is seen by the updates of the same
/// frame. The pointer is a finger: it is over something only while pressed, so enter comes with the press
/// and exit after the release. A click needs the press and the release on the same click handler; a drag
/// starts once the pointer has moved `DRAG_THRESHOLD` pixels from the press, and a drag taken by another
/// object than the press ends that press (it gets its up event and no click). Objects destroyed meanwhile
/// simply receive nothing more.
class PointerDispatcher {
public:
    static constexpr float DRAG_THRESHOLD = 10.0f;

    /// Every graphic that catches rays at `screenPoint`, top-most first: over active overlay canvases by
    /// sort order, each in drawing order (pre-order), skipping subtrees whose input groups block rays.
    std::vector<RaycastResult> RaycastAll(const Scene& scene, Vector2 screenPoint) const;
    /// The object of the top-most hit, or null.
    engine::GameObject* FirstHit(const Scene& scene, Vector2 screenPoint) const;

    /// Delivers the frame's pointer events.
    void Process(Scene& scene, const InputState& input);

    /// The object that took the current press, or null when the pointer is up.
    engine::GameObject* Pressed() const { return _press.Get(); }
    bool IsPressed() const { return _pressed; }
    bool IsDragging() const { return _data.dragging; }
    /// The hovered chain, from the hit object up to its root.
    std::vector<engine::GameObject*> Hovered() const;

private:
    void Press(const Scene& scene, Vector2 position);
    void Move(const Scene& scene, Vector2 position, Vector2 delta);
    void Release(const Scene& scene, Vector2 position);
    void UpdateHover(engine::GameObject* hit);

    PointerEventData _data;
    std::vector<Ref<engine::GameObject>> _hovered;
    Ref<engine::GameObject> _press;
    Ref<engine::GameObject> _click;
    Ref<engine::GameObject> _drag;
    bool _pressed = false;
    bool _eligibleForClick = false;
};

}  // namespace engine
