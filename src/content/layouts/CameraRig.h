#pragma once

namespace engine {
class Scene;
}
namespace game {
class GameCamera;
}

namespace content {

/// The street's camera rig: a `GameCamera` object with the orthographic engine camera and the follow camera
/// under it. The camera looks down the street pitched 58° below the horizon, with the followed car about a
/// third of the way up the screen, so the road ahead fills the top of the view.
game::GameCamera& BuildCameraRig(engine::Scene& scene);

}  // namespace content
