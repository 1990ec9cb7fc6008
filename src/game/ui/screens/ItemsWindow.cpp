/*
 * Builds the car's upgrade shop from the balance and sells the next car once the shop is full.
 * UpdateStore is the base of everything else: it creates the rows, sums their targets into one
 * progress and reads the car's price, and Redraw shows the button from that state. A row's
 * purchase moves the progress, and completing it sets `_isCompleted`, which opens the car sale.
 * UpgradeCar then pays, raises the car level and makes sure a fresh shop exists for the new level.
 * `_carPrice` and `_isCompleted` must be up to date before each Redraw, since it only reads them.
 */
#include "game/ui/screens/ItemsWindow.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/core/EngineServices.h"
#include "game/numbers/BalanceRecords.h"
#include "game/numbers/GameBalance.h"
#include "game/numbers/GameParam.h"
#include "game/numbers/GameProgress.h"
#include "game/numbers/PrettyPrint.h"
#include "game/state/GameModel.h"
#include "game/state/GameSounds.h"
#include "game/street/CarModel.h"
#include "game/street/Pool.h"
#include "game/texts/Localization.h"
#include "game/ui/framework/BaseButton.h"
#include "game/ui/framework/GameUI.h"
#include "game/ui/screens/BaseHud.h"
#include "game/ui/screens/GamePlayElement.h"
#include "game/ui/screens/InputScroll.h"
#include "game/ui/screens/ItemUI.h"
#include "game/ui/screens/MessageContainer.h"
#include "game/ui/screens/SliderProgressUI.h"

namespace game {

namespace items_window_detail {

std::string LevelText(int level) {
    return Localization::FillIndexed(Localization::Localized("Level {0}"), std::to_string(level));
}

}  // namespace items_window_detail

ItemsWindow::~ItemsWindow() = default;

void ItemsWindow::Init() {
    // Leaving here keeps a repeated call from spawning another MAX_ITEMS rows into the pool.
    if (!IsNotInitialized()) {
        BaseWindow::Init();  // logs the second call
        return;
    }
    _game = GameModel::Instance();
    Pool::Spawn<ItemUI>(MAX_ITEMS);
    if (BaseButton* button = _upgradeFishButton.Get()) {
        button->SetCallback([this] { UpgradeCar(); });
        button->RefusedCallback = [this] { RefusedCarUpgrade(); };
    }
    BaseWindow::Init();
}

void ItemsWindow::UpdateLocalization() {
    for (ItemUI* item : _items)
        item->UpdateLocalization();
    // A full shop advertises the next car: at car level 3 the line reads 3 while rows are open and
    // 4 once they are capped. UpdateStore and MarkCompleted follow the same rule.
    if (engine::Text* info = _fishLevelInfo.Get())
        info->SetText(items_window_detail::LevelText(_isCompleted ? CarLevel() + 1 : CarLevel()));
    Redraw();
    BaseWindow::UpdateLocalization();
}

BaseWindow* ItemsWindow::Open() {
    // Asked again because the model may not have existed at Init; LiftProgression reaches the HUD
    // through it.
    if (_game == nullptr) _game = GameModel::Instance();
    LiftProgression(true);
    if (_game != nullptr)
        _softSubscription =
            engine::Event<>::Subscription(_game->RegionParam(GameParamType::Soft)->UpdatedEvent, [this] { Redraw(); });
    Redraw();
    return BaseWindow::Open();
}

void ItemsWindow::Close() {
    // Keeps the HUD's bar from being returned twice when the window is already closed.
    if (IsClosed()) return;
    LiftProgression(false);
    // Money changes missed while closed do no harm, because Open redraws right after subscribing
    // again.
    _softSubscription.Reset();
    // A fast-buy chain stops with the window: nobody is watching the money go.
    for (ItemUI* item : _items)
        item->CancelFastBuy();
    BaseWindow::Close();
}

// Gives 0 until UpdateStore has fetched the level parameter.
int ItemsWindow::CarLevel() const {
    return _carLevel ? _carLevel->Level() : 0;
}

// The price is looked up by car level, whereas UpdateStore finds the row content by car type. The
// first matching row wins; without a balance or a match the result is 0.
double ItemsWindow::ReadCarPrice() const {
    const std::shared_ptr<const GameBalance> balance = GameBalance::Current();
    if (!balance) return 0.0;
    for (const CarParam& row : balance->CarParams) {
        if (row.CarLevel == CarLevel()) return row.Price;
    }
    return 0.0;
}

void ItemsWindow::DestroyItems() {
    // Listeners go before the rows whose events they are attached to.
    _itemSubscriptions.clear();
    for (ItemUI* item : _items)
        item->Destroy();
    _items.clear();
}

void ItemsWindow::UpdateStore() {
    // Counted ahead of the early return below, so UpgradeCar notices every call.
    ++_storeBuilds;
    DestroyItems();
    _isCompleted = false;
    if (InputScroll* scroll = _inputScroll.Get()) scroll->StartMe();

    if (_game == nullptr) _game = GameModel::Instance();
    if (_game == nullptr) return;
    _car = _game->Car();
    _carLevel = _game->RegionParam(GameParamType::CarLevel);
    _carLevelSubscription = engine::Event<>::Subscription(_carLevel->LevelChanged, [this] { ResetLevels(); });
    // Needs `_carLevel` from above, since the lookup goes through CarLevel().
    _carPrice = ReadCarPrice();

    _contentList.clear();
    const std::shared_ptr<const GameBalance> balance = GameBalance::Current();
    const CarType carType = _car != nullptr ? _car->GetCarType() : CarType::None;
    if (balance) {
        for (const CarParam& row : balance->CarParams) {
            if (row.Type == carType) {
                _contentList = row.ShopContent;
                break;
            }
        }
    }

    engine::Transform* parent = _content ? &_content->GameObject().Transform() : &GameObject().Transform();
    double target = 0.0;
    double purchases = 0.0;
    for (std::size_t i = 0; i < _contentList.size(); ++i) {
        ItemUI* item = Pool::Pop<ItemUI>(parent);
        if (item == nullptr) continue;
        // The index is the stat's place in the content list, so a row the pool could not supply
        // does not shift the numbers of later rows.
        item->Init(_car, _contentList[i], static_cast<int>(i));
        _items.push_back(item);
        _itemSubscriptions.emplace_back(item->OnPurchase, [this] { ItemOnPurchase(); });
        if (item->GetProgress()) target += item->GetProgress()->TargetValue();
        // Level 1 means nothing bought, so a row counts its level minus one. Rows at levels 3, 1
        // and 5 give 2 + 0 + 4 = 6 purchases; with a target of 5 each, the shop stands at 6 of 15.
        if (item->ItemPrice()) purchases += static_cast<double>(item->ItemPrice()->Level() - 1);
    }

    _progress = std::make_shared<GameProgress>(GameParamType::ParamLevelCap, target, false);
    _progress->SetValue(purchases, true);
    if (purchases >= target) {
        // Already full (the shop is rebuilt after a load or a car change): complete, but the region's count of
        // full shops went up when the last row was bought, not again on every rebuild.
        _progress->SetState(Progress::State::Completed);
        MarkCompleted();
    }
    // Subscribed only after the value and state are set, so restoring a full shop cannot reach
    // ProgressOnCompletedEvent and raise the region's count again.
    _progressSubscription =
        engine::Event<>::Subscription(_progress->CompletedEvent, [this] { ProgressOnCompletedEvent(); });
    BindProgressBar();

    if (engine::Text* info = _fishLevelInfo.Get())
        info->SetText(items_window_detail::LevelText(_isCompleted ? CarLevel() + 1 : CarLevel()));
    Redraw();
}

void ItemsWindow::Redraw() {
    BaseButton* button = _upgradeFishButton.Get();
    if (button == nullptr) return;
    const std::shared_ptr<const GameBalance> balance = GameBalance::Current();
    const int maxCarLevel = balance ? balance->MaxCarLevel : 0;
    engine::Text* label = _upgradeFishText.Get();
    if (CarLevel() == maxCarLevel) {
        button->SetInteractable(false);
        if (label != nullptr) label->SetText(Localization::Localized("Coming Soon."));
        return;
    }
    const bool affordable = _game != nullptr && _game->IsEnough(GameParamType::Soft, _carPrice);
    button->SetInteractable(affordable && _isCompleted);
    if (label == nullptr) return;
    // The label depends on the rows alone: a player with a full shop but too little money still
    // sees the price, on a disabled button.
    if (_isCompleted) {
        // The texts put the offer on the first line and the price or the level ("##") on the second.
        label->SetText(Localization::Localized(NEW_CAR_PRICE_KEY, PrettyPrint::ToFormattedString(_carPrice, "0.##")));
    } else {
        label->SetText(Localization::Localized(NEW_CAR_LEVEL_KEY, std::to_string(CarLevel() + 1)));
    }
}

// Repeats UpgradeCar's conditions without spending, so the tap stays silent when rows are still
// open or a level cap is reached.
void ItemsWindow::RefusedCarUpgrade() {
    const std::shared_ptr<const GameBalance> balance = GameBalance::Current();
    if (!balance || _game == nullptr || !_isCompleted) return;
    if (CarLevel() >= balance->MaxFishLevel || CarLevel() >= balance->MaxCarLevel) return;
    if (!_game->IsEnough(GameParamType::Soft, _carPrice)) GameSounds::Play(GameSoundType::NotEnough);
}

void ItemsWindow::UpgradeCar() {
    const std::shared_ptr<const GameBalance> balance = GameBalance::Current();
    if (!balance || _game == nullptr || !_carLevel) return;
    // Two caps apply and the lower one decides: with caps of 8 and 10, buying stops at level 8.
    if (CarLevel() >= balance->MaxFishLevel || CarLevel() >= balance->MaxCarLevel) return;
    // Only a shop that is full can sell the car, and only for money that is there.
    if (!_isCompleted) return;
    // The payment comes before any level changes, so a failed one leaves the rows and the car as
    // they were.
    if (!_game->Spend(GameParamType::Soft, _carPrice)) {
        GameSounds::Play(GameSoundType::NotEnough);
        return;
    }
    GameSounds::Play(GameSoundType::CarBought);
    for (ItemUI* item : _items)
        item->ResetLevels();
    // Taken before IncLevel, whose listeners may run UpdateStore during the call. If it was 4 and
    // is now 5, the shop has been rebuilt; if still 4, it is rebuilt below. Row pointers taken
    // before IncLevel must not be used after it.
    const int builds = _storeBuilds;
    _carLevel->IncLevel();
    // The car level's change rebuilds the car and, through the HUD, this shop; when nobody did, the shop is
    // rebuilt here so it sells the new car's stats at the new caps.
    if (builds == _storeBuilds) UpdateStore();
    // The rows went back to level 1 while the old car was current, so their stats and prices were valued for
    // it; level 1 again values them for the new car.
    ResetLevels();
    // The rebuild replaced the progress and the level has moved, so both values are read again
    // before the button is drawn.
    _isCompleted = _progress && _progress->IsCompleted();
    _carPrice = ReadCarPrice();
    Redraw();
    CelebrateNewCar();
}

// Without engine services the toast is skipped along with the punches.
void ItemsWindow::CelebrateNewCar() {
    if (!EngineServices::Available()) return;
    engine::Tweener& tweens = EngineServices::Tweens();
    engine::Transform* pieces[] = {_fishLevelInfo.Get() != nullptr ? &_fishLevelInfo->Transform() : nullptr,
                                   _garagePreview.Get()};
    for (engine::Transform* piece : pieces) {
        if (piece == nullptr) continue;
        // Finishing an earlier punch first puts the piece back at its size before this one reads it.
        tweens.Kill(engine::UiTweens::TargetOf(*piece), true);
        const engine::Vector3 size = piece->LocalScale();
        engine::Sequence punch = tweens.CreateSequence();
        // The two steps run one after the other: a piece at scale 1 grows to 1.2 in 0.15 s and
        // returns to 1 in 0.3 s.
        punch.Append(engine::UiTweens::LocalScale(tweens, *piece, size * CELEBRATION_SCALE, CELEBRATION_UP_SECONDS));
        punch.Append(engine::UiTweens::LocalScale(tweens, *piece, size, CELEBRATION_DOWN_SECONDS));
        // Tags the punch with the same target that Kill looks for, so the next celebration can
        // find and finish it.
        punch.SetTarget(engine::UiTweens::TargetOf(*piece));
    }
    for (MessageContainer* messages : GameUI::GetAll<MessageContainer>())
        messages->Show(Localization::Localized(NEW_CAR_KEY));
}

// Also the listener for the car level's change, so one car purchase can run it more than once.
void ItemsWindow::ResetLevels() {
    for (ItemUI* item : _items)
        item->ResetLevels();
}

void ItemsWindow::ItemOnPurchase() {
    // One step per event: a row has to raise OnPurchase once for each level bought, or the bar
    // drifts from the level sum a rebuild computes.
    if (_progress) _progress->Change(1.0);
    Redraw();
}

void ItemsWindow::ProgressOnCompletedEvent() {
    // The count goes up here and not in MarkCompleted, because UpdateStore also calls
    // MarkCompleted for a shop that was already full.
    if (_game != nullptr) _game->RegionParam(GameParamType::ParamLevelCap)->IncLevel();
    MarkCompleted();
}

void ItemsWindow::MarkCompleted() {
    _isCompleted = true;
    if (engine::Text* info = _fishLevelInfo.Get()) info->SetText(items_window_detail::LevelText(CarLevel() + 1));
    Redraw();
}

int ItemsWindow::GetUpgradeParam() const {
    int count = 0;
    for (const ItemUI* item : _items) {
        if (item->CanUpgrade()) ++count;
    }
    return count;
}

bool ItemsWindow::GetEvolution() const {
    return _game != nullptr && _game->IsEnough(GameParamType::Soft, _carPrice) && _isCompleted;
}

// Open and Close call this as a pair; without a model or a HUD it does nothing.
void ItemsWindow::LiftProgression(bool lift) {
    BaseHud* hud = _game != nullptr ? _game->Hud() : nullptr;
    if (hud == nullptr) return;
    if (lift)
        hud->MoveToOverlay({GamePlayElement::Progression});
    else
        hud->ReturnFromOverlay({GamePlayElement::Progression});
}

void ItemsWindow::BindProgressBar() {
    // Each rebuild makes a new progress object, so the bar has to be pointed at it again.
    if (SliderProgressUI* bar = _sliderProgressUI.Get()) bar->SetProgress(_progress);
}

void ItemsWindow::OnDestroy() {
    // The rows go down with the window's objects; only the listeners are dropped here.
    _itemSubscriptions.clear();
    _items.clear();
    // These callbacks capture `this`, and the level and money parameters can outlive the window,
    // so they are released before it goes.
    _carLevelSubscription.Reset();
    _softSubscription.Reset();
    _progressSubscription.Reset();
    BaseWindow::OnDestroy();
}

}  // namespace game
