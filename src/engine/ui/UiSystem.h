#pragma once

#include <memory>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/ui/Font.h"
#include "engine/ui/PointerDispatcher.h"
#include "engine/ui/Screen.h"

namespace engine {

class GameObject;
class InputState;
class Resources;
class Scene;

/// The interface facilities of one engine: the screen and its safe area, the default font, the pointer
/// and the layout pass.
///
/// Owned by the `Engine` next to the scene and the resources it works on. The engine calls
/// `DispatchPointer` at its pointer step and `LayoutPass` in the late phase, after the late updates.
class UiSystem {
public:
    /// Where the default font lives under the assets folder.
    static constexpr const char* DEFAULT_FONT_PATH = "fonts/DejaVuSans.ttf";

    UiSystem(Scene& scene, Resources& resources) : _scene(scene), _resources(resources) {}
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    const engine::Screen& GetScreen() const { return _screen; }
    /// Resizes the screen (its safe area becomes the whole screen) and the rectangle root interface
    /// rectangles lay out in.
    void SetScreenSize(float width, float height);
    void SetSafeArea(Rect area) { _screen.SetSafeArea(area); }

    /// The font texts are made with: read from the assets on first use. When it cannot be read, an error
    /// names the file once and texts measure with `Font::Fixed()`.
    const std::shared_ptr<const Font>& DefaultFont();

    PointerDispatcher& Pointer() { return _pointer; }
    const PointerDispatcher& Pointer() const { return _pointer; }
    /// Top-most first; see `PointerDispatcher::RaycastAll`.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;

    /// The pointer step of the frame.
    void DispatchPointer(const InputState& input);
    /// Runs every layout controller under the active canvases, children first.
    void LayoutPass();

private:
    Scene& _scene;
    Resources& _resources;
    engine::Screen _screen;
    PointerDispatcher _pointer;
    std::shared_ptr<const Font> _defaultFont;
    // The layout pass's snapshot of the scene roots, kept so the pass allocates nothing frame after frame.
    std::vector<GameObject*> _roots;
};

}  // namespace engine
