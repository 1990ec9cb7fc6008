#pragma once

#include <memory>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/core/GameFlag.h"
#include "game/ui/framework/BaseButton.h"
#include "game/ui/screens/BaseHud.h"
#include "game/ui/screens/SliderProgressUI.h"
#include "game/ui/screens/TextParamUI.h"

namespace engine {
class Animation;
class RectTransform;
struct Sprite;
}  // namespace engine

namespace game {
class GameParam;
class GameProgress;

/// The HUD of the street: the soft and hard counters, the street's progress bar, the street picture, the
/// items button (the upgrade shop), the map button, the settings button, the new-street button, the bottom
/// bar and the timed buttons, and the red vignette of a boss fight.
///
/// HUD number 1 in the `HudContainer`, initialised by `GameUI::Init`, opened by the game model when loading
/// ends and kept open. `Open` binds the counters to the current street and starts listening to the unlock
/// flags; `Close` stops both and ends the scene-input listener. Children the runner clicks: `ItemsButton`,
/// `MapWindowButton`, `SettingsButton`. The street is changed through the map only: the HUD has no button
/// for the go-to-new-street window, whose street change keeps the street and resets the money.
class HUD final : public engine::ComponentOf<HUD, BaseHud> {
public:
    /// The vignette's clip.
    static constexpr const char* VIGNETTE_CLIP = "Attack";
    /// The label of the button that opens the items window.
    static constexpr const char* STORE_BUTTON_KEY = "upgrade";

    HUD() = default;
    template <class V>
    void Fields(V& v) {
        BaseHud::Fields(v);
        v(_id);
        v(_soft);
        v(_hard);
        v(_challengeImage);
        v(_currentLocationImage);
        v(_storeButton);
        v(_mapWindowButton);
        v(_settingsButton);
        v(_sliderProgressUI);
        v(_animation);
        v(_vignette);
    }

    ~HUD() override;

    // Editor values.
    int _id = 1;
    engine::Ref<TextParamUI> _soft;
    engine::Ref<TextParamUI> _hard;
    engine::Ref<engine::Image> _challengeImage;
    engine::Ref<engine::Image> _currentLocationImage;
    /// Opens the items window (the upgrade shop).
    engine::Ref<BaseButton> _storeButton;
    engine::Ref<BaseButton> _mapWindowButton;
    /// Opens the settings window.
    engine::Ref<BaseButton> _settingsButton;
    engine::Ref<SliderProgressUI> _sliderProgressUI;
    /// Plays the vignette's pulse; its colour track tints `_vignette`.
    engine::Ref<engine::Animation> _animation;
    engine::Ref<engine::Image> _vignette;

    void Init() override;
    BaseWindow* Open() override;
    void Close() override;
    /// The counters show the current street's soft money and the hard currency; scene input starts
    /// following the windows above.
    void InitParams() override;
    /// The labels in the current language; while the HUD is up, the bottom buttons are drawn again so a
    /// locked one keeps its locked label.
    void UpdateLocalization() override;
    /// The daily ad status piece is never shown by this HUD.
    void ShowGameplayElements(const std::vector<GamePlayElement>& elements) override;
    /// The timed pieces, then the street camera is told the open band the HUD leaves between its top
    /// pieces and its bottom buttons.
    void UpdateMe(float deltaTime) override;

    /// A change of an unlock flag, set or cleared: the matching piece is switched on.
    void OnFlagChanged(GameFlag flag);
    /// On: the vignette pulses; off: it stops and turns clear.
    void SetAttackVignette(bool value);
    bool AttackVignetteOn() const;
    /// The street picture becomes the sprite named after the current street ("1", "2", …).
    void ChangeCurrentLocationImage();
    void UpdateChallengeImage(std::shared_ptr<const engine::Sprite> sprite);
    /// The upgrade shop rebuilds for the current car.
    void UpdateStore();
    /// The progress bar follows `gameProgress` (the street's goal).
    void SetProgress(std::shared_ptr<GameProgress> gameProgress);

    void MoveCurrencyToOverlay();
    void ReturnCurrencyFromOverlay();
    void HideCurrencyElements();
    void ShowCurrencyElements();

    const std::shared_ptr<GameParam>& SoftParam() const { return _softParam; }
    const std::shared_ptr<GameParam>& HardParam() const { return _hardParam; }

private:
    void OpenItemsWindow();
    void OpenMapWindow();
    void OpenSettingsWindow();
    void SetPieceActive(GamePlayElement element, bool active);
    void PublishOpenBand();
    const engine::RectTransform* PieceRect(GamePlayElement element);

    std::shared_ptr<GameParam> _softParam;
    std::shared_ptr<GameParam> _hardParam;
    engine::Event<GameFlag, bool>::Subscription _flagsSubscription;
    engine::Event<const std::string&, engine::Color>::Subscription _vignetteSubscription;
    engine::Event<>::Subscription _streetChangeSubscription;
};

}  // namespace game
