#pragma once

namespace engine {
class Scene;
}

namespace content {

/// Builds the main scene: the `MainGame` object with the container roots under which the street's views
/// are spawned. The game's start-up runs as it is built.
void BuildMainScene(engine::Scene& scene);

}  // namespace content
