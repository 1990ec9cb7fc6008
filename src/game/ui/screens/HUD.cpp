/*
 * Ties the street HUD's pieces to the game: button presses open windows found through `GameUI`,
 * the counters and the progress bar are handed the numbers they follow, and events from the map,
 * the unlock flags and the vignette animation change what is drawn. `Init` wires what lasts as
 * long as the HUD, `Open` adds the flag listener and binds the counters, and `Close` drops that
 * listener. Each update measures the laid-out pieces and passes the free vertical band to the
 * street camera. Windows and pieces are looked up when needed and skipped when absent.
 */
#include "game/ui/screens/HUD.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/Rect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/core/Models.h"
#include "game/numbers/GameParam.h"
#include "game/numbers/GameProgress.h"
#include "game/state/GameModel.h"
#include "game/street/GameCamera.h"
#include "game/street/GameResources.h"
#include "game/street/SceneInteractionModel.h"
#include "game/ui/framework/BaseButton.h"
#include "game/ui/framework/GameUI.h"
#include "game/ui/screens/HUDBottomButton.h"
#include "game/ui/screens/ItemsWindow.h"
#include "game/ui/screens/MapWindow.h"
#include "game/ui/screens/SettingsWindow.h"
#include "game/ui/screens/SliderProgressUI.h"
#include "game/ui/screens/TextParamUI.h"

namespace game {

HUD::~HUD() = default;

// The button callbacks and the map and vignette subscriptions are made on the first call and
// survive closing and reopening, so a repeated call must not reach them.
void HUD::Init() {
    if (!IsNotInitialized()) {
        BaseHud::Init();  // logs the second call
        return;
    }
    CollectPieces();
    if (MapWindow* map = GameUI::Get<MapWindow>())
        _streetChangeSubscription =
            engine::Event<>::Subscription(map->OnChangeLocation, [this] { ChangeCurrentLocationImage(); });
    if (BaseButton* button = _mapWindowButton.Get()) button->SetCallback([this] { OpenMapWindow(); });
    if (BaseButton* button = _storeButton.Get()) button->SetCallback([this] { OpenItemsWindow(); });
    if (BaseButton* button = _settingsButton.Get()) button->SetCallback([this] { OpenSettingsWindow(); });
    if (engine::Animation* animation = _animation.Get()) {
        // The animation does not tint the image itself: each colour it samples arrives here and is
        // copied to the vignette, whatever the track's name. Without this subscription the clip
        // would play with nothing visible changing.
        _vignetteSubscription = engine::Event<const std::string&, engine::Color>::Subscription(
            animation->ColorSampled, [this](const std::string&, engine::Color color) {
                if (engine::Image* vignette = _vignette.Get()) vignette->SetColor(color);
            });
    }
    SetId(_id);
    BaseHud::Init();
}

// The flag listener is in place before the counters are bound and the base opens, so a flag that
// changes during the opening still switches its piece on.
BaseWindow* HUD::Open() {
    if (Game != nullptr)
        _flagsSubscription = engine::Event<GameFlag, bool>::Subscription(
            Game->Flags.ChangedEvent, [this](GameFlag flag, bool) { OnFlagChanged(flag); });
    InitParams();
    return BaseHud::Open();
}

// A HUD that is already closed has no listener to drop. After a real close, flag changes no longer
// reach `OnFlagChanged` until `Open` subscribes again.
void HUD::Close() {
    if (IsClosed()) return;
    _flagsSubscription.Reset();
    BaseHud::Close();
}

// Without a game the counters keep the numbers they had, but the scene-input listener is still
// set. The soft number belongs to the current street, so it has to be fetched again for another
// street.
void HUD::InitParams() {
    if (Game != nullptr) {
        // The game keeps one hard currency for every street, so the counter shows the game-wide number.
        _softParam = Game->RegionParam(GameParamType::Soft);
        _hardParam = Game->FindParam(GameParamType::Hard);
        if (TextParamUI* soft = _soft.Get()) soft->SetParam(_softParam);
        if (TextParamUI* hard = _hard.Get()) hard->SetParam(_hardParam);
    }
    SetHudListener(InteractionModel);
}

void HUD::UpdateLocalization() {
    BaseHud::UpdateLocalization();
    if (BaseButton* store = _storeButton.Get()) store->SetText(STORE_BUTTON_KEY);
    // A bottom button's language refresh writes its unlocked label. The HUD stays up under the settings
    // window, so waiting for its next opening would show a locked button as open until the street changes.
    if (!IsOpened()) return;
    // This comes after the base call so that the lock look is the last thing written to each
    // button.
    for (const engine::Ref<HUDBottomButton>& button : HudButtons) {
        if (HUDBottomButton* bottom = button.Get()) bottom->Redraw();
    }
}

// Filters a copy of the list, so the caller's list stays as it was and the other pieces keep their
// order. `ShowCurrencyElements` passes through here too.
void HUD::ShowGameplayElements(const std::vector<GamePlayElement>& elements) {
    std::vector<GamePlayElement> shown;
    for (GamePlayElement element : elements) {
        if (element != GamePlayElement::DailyAdStatus) shown.push_back(element);
    }
    BaseHud::ShowGameplayElements(shown);
}

// The band is measured every update because pieces can be switched on or off, or laid out anew,
// between two frames.
void HUD::UpdateMe(float deltaTime) {
    BaseHud::UpdateMe(deltaTime);
    PublishOpenBand();
}

void HUD::PublishOpenBand() {
    // The pieces that sit along the top (counters, gear, street picture, street bar) and the bottom bar, as
    // they are laid out on this phone; a piece switched off covers nothing.
    const engine::RectTransform* top[] = {
        PieceRect(GamePlayElement::SoftCurrency), PieceRect(GamePlayElement::HardCurrency),
        PieceRect(GamePlayElement::SettingsButton), PieceRect(GamePlayElement::Progression),
        _mapWindowButton.Get() != nullptr ? _mapWindowButton->GetRectTransform() : nullptr};
    const engine::RectTransform* bottom = PieceRect(GamePlayElement::BottomButtons);
    const engine::RectTransform* screen = GetRectTransform();
    // With no screen rectangle there is nothing to measure against, and the camera keeps the band
    // it was last given.
    if (screen == nullptr) return;
    const engine::Rect whole = screen->WorldRect();
    // World y grows upwards and a rectangle's `y` is its lower edge. The band starts as the whole
    // screen and is narrowed: on a screen from 0 to 1920, top pieces with lower edges at 1750 and
    // 1700 and a bottom bar from 0 to 200 leave the band 200 to 1700.
    float bandTop = whole.y + whole.height;
    for (const engine::RectTransform* piece : top) {
        if (piece != nullptr && piece->GameObject().ActiveInHierarchy())
            bandTop = std::min(bandTop, piece->WorldRect().y);
    }
    float bandBottom = whole.y;
    if (bottom != nullptr && bottom->GameObject().ActiveInHierarchy()) {
        const engine::Rect bar = bottom->WorldRect();
        bandBottom = std::max(bandBottom, bar.y + bar.height);
    }
    GameCamera::SetOpenBand(bandBottom, bandTop);
}

const engine::RectTransform* HUD::PieceRect(GamePlayElement element) {
    BaseUIBehaviour* piece = GetGameplayElement(element);
    return piece != nullptr ? piece->GetRectTransform() : nullptr;
}

void HUD::SetPieceActive(GamePlayElement element, bool active) {
    // A piece that is missing from this HUD is skipped without a message.
    if (BaseUIBehaviour* piece = GetGameplayElement(element)) piece->GameObject().SetActive(active);
}

void HUD::OnFlagChanged(GameFlag flag) {
    // A change either way switches the piece on: the handlers react to the change, not to the new value.
    switch (flag) {
        case GameFlag::DoubleIncomeButton:
            SetPieceActive(GamePlayElement::VideoBoostButton, true);
            break;
        case GameFlag::DailyRewardUnlocked:
            SetPieceActive(GamePlayElement::DailyRewards, true);
            break;
        case GameFlag::StoreUnlocked:
            SetPieceActive(GamePlayElement::StoreButton, true);
            break;
        case GameFlag::SpinUnlocked:
            SetPieceActive(GamePlayElement::SpinButton, true);
            break;
        default:
            break;
    }
}

void HUD::SetAttackVignette(bool value) {
    engine::Animation* animation = _animation.Get();
    if (value) {
        // `Play` with a name reports whether it could start that clip; if not, the animation's
        // default clip is played instead.
        if (animation != nullptr && !animation->Play(VIGNETTE_CLIP)) animation->Play();
        return;
    }
    // Stopping comes first, so that no later colour sample can overwrite the clear colour set
    // below. Only alpha is changed; red, green and blue stay as last sampled.
    if (animation != nullptr) animation->Stop();
    if (engine::Image* vignette = _vignette.Get()) {
        engine::Color color = vignette->GetColor();
        color.a = 0.0f;
        vignette->SetColor(color);
    }
}

// Asks the animation rather than a flag of its own, so a HUD without an animation answers false
// even after the vignette was turned on.
bool HUD::AttackVignetteOn() const {
    const engine::Animation* animation = _animation.Get();
    return animation != nullptr && animation->IsPlaying();
}

// Runs on the map's location event. The sprite's name is the plain street number, so street 3
// needs a sprite named "3".
void HUD::ChangeCurrentLocationImage() {
    engine::Image* picture = _currentLocationImage.Get();
    if (picture == nullptr || Game == nullptr) return;
    picture->SetSprite(GameResources::GetSprite(std::to_string(Game->ShownStreet())));
}

void HUD::UpdateChallengeImage(std::shared_ptr<const engine::Sprite> sprite) {
    if (engine::Image* picture = _challengeImage.Get()) picture->SetSprite(std::move(sprite));
}

void HUD::UpdateStore() {
    if (ItemsWindow* items = GameUI::Get<ItemsWindow>()) items->UpdateStore();
}

// A null progress is ignored, and the bar goes on following the one it had.
void HUD::SetProgress(std::shared_ptr<GameProgress> gameProgress) {
    if (!gameProgress) return;
    if (SliderProgressUI* slider = _sliderProgressUI.Get()) slider->SetProgress(gameProgress);
}

// Names the same two counters as `ReturnCurrencyFromOverlay`; the lists must stay equal, or a
// counter would be left in the overlay.
void HUD::MoveCurrencyToOverlay() {
    MoveToOverlay({GamePlayElement::SoftCurrency, GamePlayElement::HardCurrency});
}

void HUD::ReturnCurrencyFromOverlay() {
    ReturnFromOverlay({GamePlayElement::SoftCurrency, GamePlayElement::HardCurrency});
}

// The potion counter is in this list but not in that of `ShowCurrencyElements`, which brings back
// the soft and hard counters.
void HUD::HideCurrencyElements() {
    HideGameplayElements(
        {GamePlayElement::SoftCurrency, GamePlayElement::PotionCurrency, GamePlayElement::HardCurrency});
}

void HUD::ShowCurrencyElements() {
    ShowGameplayElements({GamePlayElement::SoftCurrency, GamePlayElement::HardCurrency});
}

// Like the two openers below, it looks the window up at each press, so the HUD holds no pointer to
// a window that could go stale.
void HUD::OpenItemsWindow() {
    if (ItemsWindow* items = GameUI::Get<ItemsWindow>()) items->Open();
}

void HUD::OpenMapWindow() {
    if (MapWindow* map = GameUI::Get<MapWindow>()) map->Open();
}

void HUD::OpenSettingsWindow() {
    if (SettingsWindow* settings = GameUI::Get<SettingsWindow>()) settings->Open();
}

}  // namespace game
