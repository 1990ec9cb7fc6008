#pragma once

#include <cstddef>
#include <optional>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/render/DrawList.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/TextureSet.h"
#include "engine/render/UiRenderer.h"

namespace engine {
class Camera;
class GameObject;
class Resources;
class Scene;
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
/// While the items window is open, its preview frame shows the garage copy of the car through the
/// turntable's camera: the scene drawn a second time into the frame's rectangle, clipped to it, over the
/// window's panel and under its buttons. The lens takes the frame's size on the screen each frame.
///
/// Owned by the desktop game and called once a frame after the engine's frame; it only reads the scene.
class FramePainter {
public:
    static constexpr engine::Color STREET_COLOR{0.13f, 0.15f, 0.18f, 1.0f};
    /// The interface draws above the street.
    static constexpr int INTERFACE_LAYER = 100;

    FramePainter();

    void Paint(game::GameSession& session, engine::DrawList& list);

    /// Triangles of the garage copy the last `Paint` drew into the preview frame; 0 while it is not shown.
    std::size_t GarageTrianglesDrawn() const { return _garageTriangles; }
    /// Where on the screen the last `Paint` showed the garage copy, or nothing.
    std::optional<engine::Rect> GarageRect() const { return _garageRect; }

    /// Every texture the painted frames use; the backend syncs it before drawing.
    const engine::TextureSet& Textures() const { return _textures; }
    /// Window pixels per logical pixel: the interface's texts are drawn for the window's pixels.
    void SetPixelScale(float scale) { _interface.SetPixelScale(scale); }
    engine::UiRenderer& Interface() { return _interface; }

private:
    /// The items window's preview frame while it is on the screen, or null.
    static const engine::GameObject* GaragePreview();
    /// The turntable's camera of the garage copy while it is live, or null.
    static engine::Camera* GarageCamera();
    void PaintGarage(const engine::Scene& scene, engine::Camera& camera, engine::DrawList& list, engine::Rect screen,
                     int layer);

    engine::SceneRenderer _scene;
    // Draws the garage copy at the preview frame's corner, which moves while the window opens.
    engine::SceneRenderer _garage;
    engine::DrawList _garageList;
    std::size_t _garageTriangles = 0;
    std::optional<engine::Rect> _garageRect;
    engine::TextureSet _textures;
    engine::UiRenderer _interface;
    // Where the fonts' files are read from: the assets of the session being painted.
    const engine::Resources* _assets = nullptr;
};

}  // namespace desktop
