/*
 * Plays a timed card and reports once how it ended. The stored callback doubles as the running
 * flag: Play sets it, UpdateMe advances the time while it is set, and the timer, skip and close
 * all end through Finish, which clears it.
 */
#include "game/ui/screens/SponsorBreakWindow.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/EngineServices.h"
#include "game/texts/Localization.h"
#include "game/ui/framework/BaseButton.h"

namespace game {

void SponsorBreakWindow::Init() {
    const bool first = IsNotInitialized();
    BaseWindow::Init();
    if (!first) return;
    if (BaseButton* skip = _skipButton.Get()) skip->SetCallback([this] { OnPressedSkip(); });
}

void SponsorBreakWindow::Play(Done done) {
    // The earlier caller gets its answer before its callback is overwritten.
    if (_done) Finish(AdWatchType::Canceled);
    _done = std::move(done);
    _elapsed = 0.0f;
    UpdateLocalization();
    Draw();
    if (!IsOpened()) BaseWindow::Open();
}

void SponsorBreakWindow::UpdateLocalization() {
    BaseWindow::UpdateLocalization();
    if (engine::Text* title = _title.Get()) title->SetText(Localization::Localized("sponsor_break"));
    if (engine::Text* text = _text.Get()) text->SetText(Localization::Localized("sponsor_break_text"));
    if (BaseButton* skip = _skipButton.Get()) skip->SetLabel(Localization::Localized("sponsor_skip"));
}

void SponsorBreakWindow::UpdateMe(float deltaTime) {
    BaseWindow::UpdateMe(deltaTime);
    if (!_done) return;
    const float step = EngineServices::Available() ? EngineServices::Time().UnscaledDeltaTime() : deltaTime;
    // A negative step counts as zero, so the bar never runs backwards.
    _elapsed += std::max(step, 0.0f);
    Draw();
    if (_elapsed >= DURATION) Finish(AdWatchType::Watched);
}

void SponsorBreakWindow::Draw() {
    // At 2.5 of 5 seconds the fill is 0.5; the clamp holds a last frame that overshoots at 1.
    if (engine::Image* fill = _fill.Get()) fill->SetFillAmount(std::clamp(_elapsed / DURATION, 0.0f, 1.0f));
    if (BaseButton* skip = _skipButton.Get()) skip->GameObject().SetActive(_done && _elapsed >= SKIP_AFTER);
}

void SponsorBreakWindow::OnPressedSkip() {
    if (_done && _elapsed >= SKIP_AFTER) Finish(AdWatchType::Watched);
}

void SponsorBreakWindow::OnPressedClose() {
    if (_done) {
        Finish(AdWatchType::Canceled);
        return;
    }
    BaseWindow::OnPressedClose();
}

void SponsorBreakWindow::Finish(AdWatchType result) {
    // The callback is taken out and the member cleared before it is called, so it can start a new
    // break without that one being cancelled as already running.
    Done done = std::move(_done);
    _done = nullptr;
    Close();
    if (done) done(result);
}

}  // namespace game
