#include "FramePainter.h"

#include "content/sprites/SpriteCatalogue.h"
#include "engine/app/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Font.h"
#include "game/app/GameSession.h"
#include "game/core/Context.h"
#include "game/state/GameModel.h"
#include "game/street/CarModel.h"
#include "game/street/CarView.h"
#include "game/street/GameCamera.h"
#include "game/street/ScrollCameraView.h"
#include "game/ui/framework/GameUI.h"
#include "game/ui/screens/ItemsWindow.h"

namespace desktop {

FramePainter::FramePainter() : _interface(_textures, engine::UiRenderer::Options{INTERFACE_LAYER}) {
    _interface.SetArtSource([](const engine::Sprite& sprite) { return content::ArtOf(sprite); });
    _interface.SetInlineSprites([](std::string_view name) { return content::InlineSprite(name); });
    // A font is named after its file under the assets (the interface's default font is).
    _interface.SetFontFiles([this](const engine::Font& font) -> std::optional<std::string> {
        if (_assets == nullptr) return std::nullopt;
        return _assets->ReadText(font.Name());
    });
}

void FramePainter::Paint(game::GameSession& session, engine::DrawList& list) {
    list.Clear();
    list.SetClearColor(STREET_COLOR);
    engine::Engine& engine = session.GetEngine();
    _assets = &engine.Assets();
    game::ContextScope scope(session.GetContext());
    const engine::Camera* street = game::GameCamera::EngineCam();
    if (street != nullptr && !street->IsActiveAndEnabled()) street = nullptr;
    if (street != nullptr) _scene.Draw(engine.GetScene(), *street, list);
    _garageTriangles = 0;
    _garageRect.reset();
    const engine::GameObject* preview = GaragePreview();
    engine::Camera* garage = preview != nullptr ? GarageCamera() : nullptr;
    if (garage != nullptr) {
        const engine::Scene& scene = engine.GetScene();
        _interface.SetInsert(preview, [this, &scene, garage](engine::DrawList& into, engine::Rect screen, int layer) {
            PaintGarage(scene, *garage, into, screen, layer);
        });
    }
    // The boss's health bar is a canvas in the street: it needs the street's camera.
    _interface.Draw(engine.GetScene(), list, street);
    _interface.SetInsert(nullptr, {});
}

const engine::GameObject* FramePainter::GaragePreview() {
    // Only a window already made is looked at: painting must never build one.
    for (const game::ItemsWindow* window : game::GameUI::GetAll<game::ItemsWindow>()) {
        const engine::RectTransform* frame = window->_garagePreview.Get();
        if (window->IsOpened() && frame != nullptr && frame->GameObject().ActiveInHierarchy())
            return &frame->GameObject();
    }
    return nullptr;
}

engine::Camera* FramePainter::GarageCamera() {
    const game::GameModel* model = game::GameModel::Instance();
    const game::CarModel* car = model != nullptr ? model->Car() : nullptr;
    const game::CarView* copy = car != nullptr ? car->GarageVersion() : nullptr;
    const game::ScrollCameraView* turntable = copy != nullptr ? copy->ScrollCamera() : nullptr;
    engine::Transform* point = turntable != nullptr ? turntable->_camera.Get() : nullptr;
    engine::Camera* camera = point != nullptr ? point->GameObject().GetComponent<engine::Camera>() : nullptr;
    return camera != nullptr && camera->IsActiveAndEnabled() ? camera : nullptr;
}

void FramePainter::PaintGarage(const engine::Scene& scene, engine::Camera& camera, engine::DrawList& list,
                               engine::Rect screen, int layer) {
    if (!(screen.width >= 1.0f) || !(screen.height >= 1.0f)) return;
    // The lens projects into the frame's own size, so the car keeps its proportions whatever the frame's
    // shape; nothing in the game reads this camera's screen.
    camera.SetScreenSize(screen.Size());
    _garage.SetScreenOffset(screen.Position());
    _garageList.Clear();
    _garage.Draw(scene, camera, _garageList);
    // Sorted among themselves first, then laid into the interface as one piece at the frame's place.
    list.PushClip(screen);
    list.AddFrame(_garageList.Build(), {layer, 0.0f});
    list.PopClip();
    _garageTriangles = _garage.TrianglesDrawn();
    _garageRect = screen;
}

}  // namespace desktop
