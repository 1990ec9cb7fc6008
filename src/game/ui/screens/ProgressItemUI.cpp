#include "game/ui/screens/ProgressItemUI.h"

#include <utility>

#include "engine/core/Log.h"
#include "game/numbers/GameParam.h"
#include "game/numbers/GameProgress.h"
#include "game/numbers/Progress.h"

namespace game {

ProgressItemUI::~ProgressItemUI() = default;

void ProgressItemUI::SetProgress(std::shared_ptr<Progress> progress) {
    if (!progress) {
        engine::Log::Error("Cannot set null progress");
        return;
    }
    _levelChanged.Reset();
    if (const auto* typed = dynamic_cast<const GameProgress*>(progress.get())) {
        _paramType = typed->Type();
        // The target of a level-bound progress moves with the level, without a progress update.
        if (auto* param = dynamic_cast<GameParam*>(typed->Target().get()))
            _levelChanged = engine::Event<>::Subscription(param->LevelChanged, [this] { Redraw(); });
    }
    _progress = std::move(progress);
    _updated = engine::Event<>::Subscription(_progress->UpdatedEvent, [this] { Redraw(); });
    Redraw();
}

void ProgressItemUI::Destroy() {
    if (!_progress) return;
    _updated.Reset();
    _levelChanged.Reset();
}

bool ProgressItemUI::Subscribed() const {
    return _updated.Active() || _levelChanged.Active();
}

void ProgressItemUI::OnDestroy() {
    // Logically dead at once, freed at the end of the frame: a change in between must not reach it.
    Destroy();
}

}  // namespace game
