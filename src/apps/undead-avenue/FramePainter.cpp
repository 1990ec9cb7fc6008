#include "FramePainter.h"

#include "content/sprites/SpriteCatalogue.h"
#include "engine/app/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Font.h"
#include "game/frame/Context.h"
#include "game/frame/GameSession.h"
#include "game/street/GameCamera.h"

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
    // The boss's health bar is a canvas in the street: it needs the street's camera.
    _interface.Draw(engine.GetScene(), list, street);
}

}  // namespace desktop
