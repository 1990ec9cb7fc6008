#include "game/ui/screens/ItemUI.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Context.h"
#include "game/core/EngineServices.h"
#include "game/core/GameFlag.h"
#include "game/numbers/BalanceRecords.h"
#include "game/numbers/GameBalance.h"
#include "game/numbers/GameParam.h"
#include "game/numbers/GameProgress.h"
#include "game/numbers/MathModel.h"
#include "game/state/GameModel.h"
#include "game/state/GameSounds.h"
#include "game/street/CarModel.h"
#include "game/street/GameResources.h"
#include "game/street/Pool.h"
#include "game/texts/Localization.h"
#include "game/ui/framework/BaseButton.h"
#include "game/ui/screens/SliderProgressUI.h"
#include "game/ui/screens/TextParamUI.h"

namespace game {

namespace item_ui_detail {

/// The car levels whose missing caps row was already reported in this game (INT_MIN: the empty table).
struct CapsReport {
    std::set<int> levels;
};

struct RowText {
    GameParamType param;
    const char* name;
    const char* info;
};

// What each stat the shop can sell is called and what its info line says. The names and infos are
// localisation keys; the info is looked up before its "{0}" is filled, so the key matches.
constexpr RowText ROW_TEXTS[] = {
    {GameParamType::MaxOfflineTime, "Exhaust pipes", "Offline driving for {0} hours"},
    {GameParamType::SpawnVictimDelay, "Engine", "Increase engine power"},
    {GameParamType::Power, "Machine gun", "You get {0}<sprite name=Soft> for shooting"},
    {GameParamType::PassivePower, "Battering ram", "You get {0}<sprite name=Soft> for ram zombies"},
    {GameParamType::CriticalChance, "Wheel spikes", "Chance {0}% to critical shot"},
    {GameParamType::BigVictimCoefficient, "Smell", "Increase chance to spawn big victim by {0}"},
    {GameParamType::SoldierLevel, "Soldiers", "Upgrade soldiers weapon"},
};

const RowText* FindRowText(GameParamType param) {
    for (const RowText& row : ROW_TEXTS) {
        if (row.param == param) return &row;
    }
    // A stat without an entry is shown under its enum name, with an empty info line.
    return nullptr;
}

/// The whole part of a stat as the info line shows it; a value that is not finite reads 0.
std::string WholeText(double value) {
    if (!std::isfinite(value)) return "0";
    return std::to_string(static_cast<std::int64_t>(value));
}

/// How bright (relative luminance) a row may be under its white name and info: dark enough for a small
/// text to be read on it.
constexpr double ROW_MAX_LUMINANCE = 0.12;

double Luminance(engine::Color c) {
    auto channel = [](float v) {
        const double x = static_cast<double>(v);
        return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

/// The row's colour with its hue kept, deepened just enough that the labels on it read.
engine::Color Readable(engine::Color colour) {
    if (Luminance(colour) <= ROW_MAX_LUMINANCE) return colour;
    float low = 0.0f;
    float high = 1.0f;
    for (int i = 0; i < 24; ++i) {
        const float mid = 0.5f * (low + high);
        const engine::Color scaled{colour.r * mid, colour.g * mid, colour.b * mid, colour.a};
        (Luminance(scaled) <= ROW_MAX_LUMINANCE ? low : high) = mid;
    }
    return {colour.r * low, colour.g * low, colour.b * low, colour.a};
}

// Accepts null, so a row whose template lacks one of the parts still works.
void SetActive(engine::Component* component, bool active) {
    if (component != nullptr) component->GameObject().SetActive(active);
}

void SetLabel(engine::Text* text, std::string value) {
    if (text != nullptr) text->SetText(std::move(value));
}

}  // namespace item_ui_detail

ItemUI::~ItemUI() {
    _fastBuy.Kill();
}

int ItemUI::CapFor(GameParamType gameParam, int carLevel) {
    const std::shared_ptr<const GameBalance> balance = GameBalance::Current();
    if (!balance) return 0;
    if (gameParam == GameParamType::SoldierLevel) return balance->MaxGunLevel;
    const std::vector<std::int32_t>& caps = balance->CapsForCarLevel;
    // The table is indexed by the car level itself (entry 0 is the unused level 0).
    if (carLevel >= 0 && static_cast<std::size_t>(carLevel) < caps.size())
        return caps[static_cast<std::size_t>(carLevel)];
    // Every row of every rebuild asks; the missing row is told once per car level, an empty table once.
    std::set<int>& reported = Context::Current().Get<item_ui_detail::CapsReport>().levels;
    const bool first = reported.insert(caps.empty() ? INT_MIN : carLevel).second;
    if (caps.empty()) {
        if (first) engine::Log::Error("CapsForCarLevel is empty: every shop row is capped at 0");
        return 0;
    }
    const std::size_t used = carLevel < 0 ? 0 : caps.size() - 1;
    if (first) {
        engine::Log::Error("CapsForCarLevel has no row for car level " + std::to_string(carLevel) +
                           "; the shop rows take the cap of car level " + std::to_string(used));
    }
    return caps[used];
}

// How many purchases lie between two changes of a car part. Level 0 or below has no step of its
// own and keeps `previous`.
int ItemUI::StepFor(int carLevel, int previous) {
    switch (carLevel) {
        case 1:
            return STEP_CAR_LEVEL_1;
        case 2:
            return STEP_CAR_LEVEL_2;
        case 3:
            return STEP_CAR_LEVEL_3;
        default:
            break;
    }
    // Cars past the third keep the third car's step, so a fresh row there steps its parts too.
    return carLevel > 3 ? STEP_CAR_LEVEL_3 : previous;
}

// Reads 0 until `InitParam` has bound the car level.
int ItemUI::CarLevel() const {
    return _carLevel ? _carLevel->Level() : 0;
}

void ItemUI::Init(CarModel* car, GameParamType gameParam, int id) {
    _car = car;
    _gameParam = gameParam;
    const std::shared_ptr<const GameBalance> balance = GameBalance::Current();
    _buyDelay = balance ? balance->BuyDelay : 0.0f;
    _itemIndex = id;
    // A row from the pool may have been capped or locked in its last use.
    _isCompleted = false;
    CancelFastBuy();
    if (BaseButton* button = _purchaseButton.Get()) {
        button->SetCallback([this] { Purchase(); });
        button->RefusedCallback = [this] { RefusedPurchase(); };
    }
    _game = GameModel::Instance();
    _isBought = true;
    InitParam();
    InitView();
    OnLevelChanged();
}

void ItemUI::InitParam() {
    using namespace item_ui_detail;
    Unsubscribe();
    if (_game == nullptr) return;
    _softParam = _game->RegionParam(GameParamType::Soft);
    _carLevel = _game->RegionParam(GameParamType::CarLevel);
    _subscriptions.emplace_back(_softParam->UpdatedEvent, [this] { Redraw(); });
    _subscriptions.emplace_back(_carLevel->LevelChanged, [this] { CarLevelOnLevelChanged(); });

    _itemProperties = _game->RegionParam(_gameParam);
    _itemPrice = _game->RegionParam(MathModel::PriceOf(_gameParam));
    const RowText* text = FindRowText(_gameParam);
    _itemInfo = text != nullptr ? text->info : "";
    SetLabel(_name.Get(), LocalizedName());
    if (_gameParam == GameParamType::PassivePower) _isBought = _itemPrice->Level() > 1;

    engine::Color colour{0.0f, 0.0f, 0.0f, 0.0f};
    if (const std::shared_ptr<const GameBalance> balance = GameBalance::Current()) {
        for (const ItemColor& entry : balance->ItemColors) {
            if (entry.GameParamType == _gameParam) {
                colour = entry.Color;
                break;
            }
        }
    }
    if (engine::Image* background = _background.Get()) background->SetColor(item_ui_detail::Readable(colour));

    _subscriptions.emplace_back(_itemPrice->LevelChanged, [this] { UpdateLevelIndex(); });
    _upgradePerLevels = StepFor(CarLevel(), _upgradePerLevels);

    _progress = std::make_shared<GameProgress>(GameParamType::ParamLevelCap, CapFor(_gameParam, CarLevel()), false);
    _progress->Change(static_cast<double>(_itemPrice->Level() - 1));
    _subscriptions.emplace_back(_progress->CompletedEvent, [this] { ProgressOnCompletedEvent(); });
    BindProgressBar();

    _subscriptions.emplace_back(_itemProperties->LevelChanged, [this] { OnLevelChanged(); });
    OnLevelChanged();
    UpdateLevelIndex();
    Redraw();
}

std::string ItemUI::LocalizedName() const {
    const item_ui_detail::RowText* text = item_ui_detail::FindRowText(_gameParam);
    const std::string name = text != nullptr ? text->name : EnumTools::Name(_gameParam);
    // The soldiers' row is named as it is in every language.
    return _gameParam == GameParamType::SoldierLevel ? name : Localization::Localized(name);
}

void ItemUI::UpdateLocalization() {
    // A locked row and a row not yet given its parameter have no words of the language to change.
    if (_itemIndex < 0 || !_itemProperties) return;
    item_ui_detail::SetLabel(_name.Get(), LocalizedName());
    OnLevelChanged();
    item_ui_detail::SetLabel(_stateText.Get(), Localization::Localized(_isCompleted ? "Max" : "Buy"));
}

// Writes the whole open look first, because a row from the pool may still show the padlock or
// "Max"; the capped look is then laid over it if the progress is already full.
void ItemUI::InitView() {
    using namespace item_ui_detail;
    SetActive(_stateText.Get(), true);
    SetLabel(_stateText.Get(), Localization::Localized("Buy"));
    BindPriceLabel();
    if (engine::Image* icon = _itemImage.Get()) icon->SetSprite(GameResources::GetSprite(_gameParam));
    SetActive(_lockedText.Get(), false);
    SetPriceShown(true);
    SetActive(_info.Get(), true);
    if (_progress && _progress->IsCompleted()) ProgressOnCompletedEvent();
}

void ItemUI::OnLevelChanged() {
    if (!_itemProperties) return;
    const std::string format = Localization::Localized(_itemInfo);
    item_ui_detail::SetLabel(_info.Get(), Localization::FillIndexed(format, InfoNumber()));
}

std::string ItemUI::InfoNumber() const {
    switch (_gameParam) {
        case GameParamType::SpawnVictimDelay: {
            // Seconds between zombies, falling by a few hundredths a level: tenths show every step.
            char text[32];
            std::snprintf(text, sizeof text, "%.1f",
                          std::isfinite(_itemProperties->Value()) ? _itemProperties->Value() : 0.0);
            return text;
        }
        case GameParamType::SoldierLevel:
            // The crew's weapons are told by the row's level: the stat itself stays 0 until the crew joins.
            return _itemPrice ? std::to_string(_itemPrice->Level()) : "1";
        default:
            return item_ui_detail::WholeText(_itemProperties->Value());
    }
}

void ItemUI::Redraw() {
    if (_itemIndex < 0) return;
    BaseButton* button = _purchaseButton.Get();
    if (button == nullptr || !_softParam || !_itemPrice) return;
    // Having exactly the price is enough; a capped row stays disabled however much money there is.
    button->SetInteractable(_softParam->Value() >= _itemPrice->Value() && !_isCompleted);
}

void ItemUI::ProgressOnCompletedEvent() {
    // Set before `Redraw`, which reads it to disable the button.
    _isCompleted = true;
    item_ui_detail::SetLabel(_stateText.Get(), Localization::Localized("Max"));
    SetPriceShown(false);
    Redraw();
}

void ItemUI::UpdateLevelIndex() {
    engine::Text* label = _levelIndex.Get();
    if (label == nullptr || !_progress) return;
    const double value = _progress->CurrentValue();
    // A row with no purchases hides its level label; three purchases read "L3".
    if (value == 0.0) {
        label->GameObject().SetActive(false);
        return;
    }
    label->GameObject().SetActive(true);
    label->SetText("L" + item_ui_detail::WholeText(value));
}

// A new car reopens a capped row: the price and button return, and the count starts again from 0
// towards the new car's cap.
void ItemUI::CarLevelOnLevelChanged() {
    if (!_progress) return;
    _isCompleted = false;
    item_ui_detail::SetLabel(_stateText.Get(), Localization::Localized("Buy"));
    SetPriceShown(true);
    _progress->Play();
    // The bar empties before it takes the new cap, so a cap lower than the old count cannot complete it.
    _progress->SetValue(0.0, true);
    // The soldiers' cap does not depend on the car, so their target stays as it is.
    if (_gameParam != GameParamType::SoldierLevel)
        _progress->SetTargetValue(static_cast<double>(CapFor(_gameParam, CarLevel())));
    UpdateLevelIndex();
    Redraw();
}

// Level 1 is the start for both the stat and its price. Call it once the car level has moved,
// since the step is worked out from that level; the progress is emptied by
// `CarLevelOnLevelChanged`, not here.
void ItemUI::ResetLevels() {
    if (_itemPrice) _itemPrice->SetLevel(1);
    if (_itemProperties) _itemProperties->SetLevel(1);
    _upgradePerLevels = StepFor(CarLevel(), _upgradePerLevels);
    Redraw();
}

void ItemUI::RefusedPurchase() {
    if (_itemIndex < 0 || _isCompleted || !_itemPrice || !_softParam) return;
    if (!(_softParam->Value() >= _itemPrice->Value())) GameSounds::Play(GameSoundType::NotEnough);
}

void ItemUI::Purchase() {
    // Checked when the purchase happens, not when it was asked for: a repeat may fire after the money has
    // gone elsewhere or the row has been capped.
    if (_itemIndex < 0 || _isCompleted || !_itemPrice || !_itemProperties || !_softParam || _game == nullptr) return;
    if (!(_softParam->Value() >= _itemPrice->Value())) {
        GameSounds::Play(GameSoundType::NotEnough);
        return;
    }
    if (!_isBought) {
        _isBought = true;
        if (_gameParam == GameParamType::PassivePower && !_game->Flags.Has(GameFlag::PassivePower))
            _game->Flags.Set(GameFlag::PassivePower);
    }
    const double price = _itemPrice->Value();
    if (!_game->Spend(GameParamType::Soft, price)) return;
    _progress->Change(1.0);
    _itemProperties->IncLevel();
    _itemPrice->IncLevel();
    if (_upgradePerLevels > 0 && _gameParam != GameParamType::SoldierLevel && _car != nullptr &&
        (_itemProperties->Level() - 1) % _upgradePerLevels == 0)
        _car->UpgradeComponent(_gameParam);
    GameSounds::Play(GameSoundType::UpgradeBought);
    OnPurchase.Invoke();
    Redraw();
    ScheduleFastBuy();
}

void ItemUI::ScheduleFastBuy() {
    const std::shared_ptr<const GameBalance> balance = GameBalance::Current();
    if (!balance || !balance->FastBuy) return;
    BaseButton* button = _purchaseButton.Get();
    if (button == nullptr || !button->Interactable()) return;
    // One pending repeat per row: a tap during a chain does not start a second one.
    if (_fastBuy.IsActive()) return;
    std::weak_ptr<int> alive = _lifetime;
    _fastBuy = EngineServices::Tweens().DelayedCall(std::max(_buyDelay, 0.0f), [this, alive] {
        if (alive.expired()) return;
        _fastBuy = {};
        Purchase();
    });
    _fastBuy.SetLink([alive] { return !alive.expired(); });
}

void ItemUI::CancelFastBuy() {
    _fastBuy.Kill();
    _fastBuy = {};
}

// Compares the money itself as well as asking the button, whose state is only as recent as the
// last `Redraw`; the button adds the capped and locked cases.
bool ItemUI::CanUpgrade() const {
    const BaseButton* button = _purchaseButton.Get();
    return _softParam && _itemPrice && _softParam->Value() >= _itemPrice->Value() && button != nullptr &&
           button->Interactable();
}

// Also 0 while no price is bound, so 0 alone does not mean the row is free.
double ItemUI::GetItemPrice() const {
    return _itemPrice ? _itemPrice->Value() : 0.0;
}

void ItemUI::InitLocked() {
    using namespace item_ui_detail;
    // `Redraw`, `Purchase` and `UpdateLocalization` all stop at a negative index; without it a
    // change of money could enable the button again.
    _itemIndex = -1;
    SetLabel(_name.Get(), "Coming soon");
    SetActive(_info.Get(), false);
    SetActive(_lockedText.Get(), true);
    SetPriceShown(false);
    if (BaseButton* button = _purchaseButton.Get()) {
        button->SetLabel("");
        button->SetInteractable(false);
    }
    SetLabel(_stateText.Get(), "");
    if (engine::Image* icon = _itemImage.Get()) icon->SetSprite(GameResources::GetSprite("lock"));
}

void ItemUI::Unsubscribe() {
    _subscriptions.clear();
}

void ItemUI::Destroy() {
    Unsubscribe();
    CancelFastBuy();
    if (BaseButton* button = _purchaseButton.Get()) {
        button->SetCallback(nullptr);
        button->RefusedCallback = nullptr;
    }
    ReleasePriceLabel();
    Hide();
}

void ItemUI::Hide() {
    ReleaseProgressBar();
    Pool::PushToPool<ItemUI>(this);
}

void ItemUI::BindProgressBar() {
    if (SliderProgressUI* bar = _itemProgress.Get()) bar->SetProgress(_progress);
}

void ItemUI::ReleaseProgressBar() {
    if (SliderProgressUI* bar = _itemProgress.Get()) bar->Destroy();
}

void ItemUI::BindPriceLabel() {
    if (TextParamUI* price = _price.Get()) {
        // Needs the price from `InitParam`; without one the label is left as it was.
        if (_itemPrice) price->SetParam(_itemPrice);
    }
}

void ItemUI::ReleasePriceLabel() {
    if (TextParamUI* price = _price.Get()) price->Destroy();
}

void ItemUI::SetPriceShown(bool shown) {
    item_ui_detail::SetActive(_price.Get(), shown);
}

}  // namespace game
