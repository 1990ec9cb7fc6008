#pragma once

#include "engine/services/IRewardedVideoProvider.h"

namespace game {

/// The desktop game's rewarded-video service: each video is a sponsor break (`SponsorBreakWindow`), answered
/// as the break ends. The app registers it with the engine; it plays inside the game's own interface, so it
/// answers only while that interface is up.
class SponsorBreakProvider final : public engine::IRewardedVideoProvider {
public:
    void Init() override {}
    void Start() override {}
    /// Whether the sponsor break's window can be shown.
    bool RewardVideoAvailable() override;
    /// Opens the break; its end answers. Without the window the request is answered as a display error.
    void ShowRewardedVideo(Answer answer) override;
};

}  // namespace game
