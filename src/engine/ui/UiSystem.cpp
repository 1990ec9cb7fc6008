#include "engine/ui/UiSystem.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ILayoutController.h"

namespace engine {

namespace ui_system_detail {

// Subtrees that never held a controller (the street's zombies, a plain label) are passed over without a
// look at their components: there is nothing in them to run.
void RunLayout(engine::GameObject& object) {
    if (!object.SubtreeMayHold(ComponentKind::LayoutController) || !object.ActiveInHierarchy()) return;
    const engine::Transform& t = object.Transform();
    // Children first; a controller may switch objects on or off, so each child is looked up when its turn
    // comes.
    for (int i = 0; i < t.ChildCount(); ++i) {
        if (engine::Transform* child = t.GetChild(i)) RunLayout(child->GameObject());
    }
    if (!object.MayHold(ComponentKind::LayoutController)) return;
    std::vector<ILayoutController*> controllers;
    for (int i = 0; i < object.ComponentCount(); ++i) {
        Component* component = object.GetComponentAt(i);
        if (component == nullptr || !component->IsActiveAndEnabled()) continue;
        if (auto* controller = dynamic_cast<ILayoutController*>(component)) controllers.push_back(controller);
    }
    for (ILayoutController* controller : controllers)
        controller->UpdateLayout();
}

void RunLayoutUnderCanvases(engine::GameObject& object) {
    if (!object.SubtreeMayHold(ComponentKind::Canvas) || !object.ActiveInHierarchy()) return;
    const Canvas* canvas = object.MayHold(ComponentKind::Canvas) ? object.GetComponent<Canvas>() : nullptr;
    if (canvas != nullptr && canvas->Enabled()) {
        RunLayout(object);
        return;
    }
    const engine::Transform& t = object.Transform();
    for (int i = 0; i < t.ChildCount(); ++i) {
        if (engine::Transform* child = t.GetChild(i)) RunLayoutUnderCanvases(child->GameObject());
    }
}

}  // namespace ui_system_detail

void UiSystem::SetScreenSize(float width, float height) {
    _screen.SetSize(width, height);
    _scene.SetCanvasRect({0.0f, 0.0f, width, height});
}

const std::shared_ptr<const Font>& UiSystem::DefaultFont() {
    if (_defaultFont != nullptr) return _defaultFont;
    std::optional<std::string> bytes = _resources.ReadText(DEFAULT_FONT_PATH);
    std::string error;
    if (bytes) {
        _defaultFont = Font::FromBytes(std::move(*bytes), DEFAULT_FONT_PATH, &error);
    } else {
        error = std::string(DEFAULT_FONT_PATH) + ": cannot be read under " + _resources.AssetsRoot();
    }
    // Reached both when the file could not be read and when its bytes gave no font. The fallback
    // is cached as well, so later calls neither retry nor log again.
    if (_defaultFont == nullptr) {
        Log::Error(error + "; texts are measured with fixed metrics");
        _defaultFont = Font::Fixed();
    }
    return _defaultFont;
}

std::vector<RaycastResult> UiSystem::RaycastAll(Vector2 screenPoint) const {
    return _pointer.RaycastAll(_scene, screenPoint);
}

void UiSystem::DispatchPointer(const InputState& input) {
    _pointer.Process(_scene, input);
}

void UiSystem::LayoutPass() {
    // A snapshot of the roots: a controller may create or destroy objects.
    _roots.assign(_scene.Roots().begin(), _scene.Roots().end());
    for (engine::GameObject* root : _roots) {
        // An earlier root's controllers may have destroyed this one. Roots created during the pass
        // wait for the next.
        if (root->IsAlive()) ui_system_detail::RunLayoutUnderCanvases(*root);
    }
}

}  // namespace engine
