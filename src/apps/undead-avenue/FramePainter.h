#pragma once

#include "engine/core/Color.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/TextureSet.h"
#include "engine/render/UiRenderer.h"

namespace engine {
class DrawList;
class Resources;
}  // namespace engine

namespace game {
class GameSession;
}

namespace desktop {

/// Turns what the session has to show into the frame's draw list: the street through the game camera
/// (flat-shaded meshes), and over it the whole interface (HUD, windows, popups, messages, bubbles, the
/// boss's health bar in the street) through the interface renderer, with the catalogue's sprite art, the
/// inline text sprites and the font's glyph atlas. The textures it makes wait in `Textures()` for the
/// backend to upload before it draws the frame.
///
/// Owned by the desktop game and called once a frame after the engine's frame; it only reads the scene.
class FramePainter {
public:
    static constexpr engine::Color STREET_COLOR{0.13f, 0.15f, 0.18f, 1.0f};
    /// The interface draws above the street.
    static constexpr int INTERFACE_LAYER = 100;

    FramePainter();

    void Paint(game::GameSession& session, engine::DrawList& list);

    /// Every texture the painted frames use; the backend syncs it before drawing.
    const engine::TextureSet& Textures() const { return _textures; }
    engine::UiRenderer& Interface() { return _interface; }

private:
    engine::SceneRenderer _scene;
    engine::TextureSet _textures;
    engine::UiRenderer _interface;
    // Where the fonts' files are read from: the assets of the session being painted.
    const engine::Resources* _assets = nullptr;
};

}  // namespace desktop
