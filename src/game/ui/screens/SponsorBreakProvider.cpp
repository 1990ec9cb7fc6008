/*
 * Answers rewarded-video requests by playing the sponsor break window and passing its result on as
 * an integer code.
 */
#include "game/ui/screens/SponsorBreakProvider.h"

#include <utility>

#include "engine/core/Log.h"
#include "game/ui/framework/GameUI.h"
#include "game/ui/screens/SponsorBreakWindow.h"

namespace game {

bool SponsorBreakProvider::RewardVideoAvailable() {
    return GameUI::IsInitialized() && GameUI::Get<SponsorBreakWindow>() != nullptr;
}

void SponsorBreakProvider::ShowRewardedVideo(Answer answer) {
    // The interface is checked first, so Get is not called before it is up.
    SponsorBreakWindow* window = GameUI::IsInitialized() ? GameUI::Get<SponsorBreakWindow>() : nullptr;
    if (window == nullptr) {
        engine::Log::Warning("SponsorBreakProvider: no sponsor break window to show");
        // This answer arrives before the call returns, unlike that of a break that plays.
        if (answer) answer(static_cast<int>(AdWatchType::ErrorDisplay), 0);
        return;
    }
    window->Play([answer = std::move(answer)](AdWatchType result) {
        if (answer) answer(static_cast<int>(result), 0);
    });
}

}  // namespace game
