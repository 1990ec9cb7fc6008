#include "FramePainter.h"

#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/frame/Context.h"
#include "game/frame/GameSession.h"
#include "game/street/GameCamera.h"
#include "game/ui/screens/LoadingWindow.h"

namespace desktop {

void FramePainter::Paint(game::GameSession& session, engine::DrawList& list) {
    list.Clear();
    list.SetClearColor(STREET_COLOR);
    {
        game::ContextScope scope(session.GetContext());
        if (const engine::Camera* camera = game::GameCamera::EngineCam()) {
            if (camera->IsActiveAndEnabled()) _scene.Draw(session.GetEngine().GetScene(), *camera, list);
        }
    }
    // The live window, not a template copy: templates wait under an inactive root.
    const game::LoadingWindow* loading = session.GetEngine().GetScene().FindObjectOfType<game::LoadingWindow>();
    if (loading == nullptr) return;

    std::vector<engine::Image*> images;
    loading->GameObject().GetComponentsInChildren<engine::Image>(images, false);
    for (const engine::Image* image : images) {
        if (!image->IsActiveAndEnabled()) continue;
        const engine::RectTransform* rect = image->GameObject().GetRectTransform();
        if (rect == nullptr) continue;
        engine::Rect area = rect->WorldRect();
        if (image->GetType() == engine::Image::Type::Filled) {
            if (image->GetFillMethod() == engine::Image::FillMethod::Vertical) {
                area.height *= image->FillAmount();
            } else {
                area.width *= image->FillAmount();
            }
        }
        list.AddRect(area, image->GetColor(), {INTERFACE_LAYER, 0.0f});
    }
}

}  // namespace desktop
