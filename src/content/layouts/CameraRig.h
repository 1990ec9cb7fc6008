#pragma once

namespace engine {
class Scene;
}
namespace game {
class GameCamera;
}

namespace content {

/// The street's camera rig: a `GameCamera` object with the orthographic engine camera and the follow camera
/// under it. The camera looks down the street pitched 58° below the horizon, with the followed car low on the
/// screen, just above the HUD's bottom buttons, so the road ahead that the zombies run down lies in the open
/// band between those buttons and the HUD's top panels.
game::GameCamera& BuildCameraRig(engine::Scene& scene);

}  // namespace content
