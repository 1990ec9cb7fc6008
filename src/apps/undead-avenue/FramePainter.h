#pragma once

#include "engine/core/Color.h"
#include "engine/render/SceneRenderer.h"

namespace engine {
class DrawList;
}

namespace game {
class GameSession;
}

namespace desktop {

/// Turns what the session has to show into the frame's draw list: the street through the game camera
/// (flat-shaded meshes), and over it, while the loading window is up, its images as flat rectangles cut
/// by their fill (so the loading bar grows as the game loads). The other screens and texts are not drawn
/// yet.
///
/// Owned by the desktop game and called once a frame after the engine's frame; it only reads the scene.
class FramePainter {
public:
    static constexpr engine::Color STREET_COLOR{0.13f, 0.15f, 0.18f, 1.0f};
    /// The interface draws above the street.
    static constexpr int INTERFACE_LAYER = 100;

    void Paint(game::GameSession& session, engine::DrawList& list);

private:
    engine::SceneRenderer _scene;
};

}  // namespace desktop
