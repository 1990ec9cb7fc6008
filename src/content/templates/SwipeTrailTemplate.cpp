#include "content/templates/SwipeTrailTemplate.h"

#include "engine/core/Color.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/street/Prefabs.h"
#include "game/street/SwipeTrailModel.h"

namespace content {

namespace swipe_trail_detail {

// A quarter of a second of line is enough to read the swipe without hiding the zombies under it.
constexpr float TRAIL_SECONDS = 0.25f;
constexpr float HEAD_WIDTH = 0.35f;
constexpr engine::Color HEAD_COLOR{1.0f, 1.0f, 1.0f, 0.95f};
constexpr engine::Color TAIL_COLOR{0.3f, 0.95f, 1.0f, 0.0f};

}  // namespace swipe_trail_detail

void RegisterSwipeTrailTemplate() {
    game::Prefabs::Register<game::SwipeTrailView>([](game::SwipeTrailView& view, engine::GameObject& root) {
        namespace detail = swipe_trail_detail;
        auto& trail = root.AddComponent<engine::TrailRenderer>();
        trail.Time = detail::TRAIL_SECONDS;
        trail.StartWidth = detail::HEAD_WIDTH;
        trail.EndWidth = 0.0f;
        trail.StartColor = detail::HEAD_COLOR;
        trail.EndColor = detail::TAIL_COLOR;
        trail.Emitting = true;
        view.SetTrailRenderer(&trail);
    });
}

}  // namespace content
