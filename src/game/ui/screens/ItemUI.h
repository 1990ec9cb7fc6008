#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/numbers/GameParamType.h"
#include "game/ui/framework/BaseButton.h"
#include "game/ui/framework/BaseUIBehaviour.h"
#include "game/ui/screens/SliderProgressUI.h"
#include "game/ui/screens/TextParamUI.h"

namespace game {
class CarModel;
class GameModel;
class GameParam;
class GameProgress;

/// One row of the items window: sells levels of one of the car's stats for soft money, up to a cap that
/// depends on the car level, and every few levels shows the next step of the car's part for that stat.
///
/// Pooled (the window warms up ten and pops one per shop entry under its list). The window calls `Init`
/// when it builds the shop and `Destroy` when it rebuilds it or goes away; `Destroy` drops every
/// subscription and any pending repeat, and puts the row back in the pool. Per car level a row goes Buy →
/// purchases → Max; a new car puts it back to Buy with an empty bar and the new car level's cap. The buy
/// button is the child `Buy`, so the runner reaches it as `ItemsWindow/ItemUI[N]/Buy`.
class ItemUI final : public engine::ComponentOf<ItemUI, BaseUIBehaviour> {
public:
    /// Purchases between two part steps at car levels 1, 2 and 3; later car levels keep the last one.
    static constexpr int STEP_CAR_LEVEL_1 = 2;
    static constexpr int STEP_CAR_LEVEL_2 = 5;
    static constexpr int STEP_CAR_LEVEL_3 = 10;

    ItemUI() = default;
    template <class V>
    void Fields(V& v) {
        BaseUIBehaviour::Fields(v);
        v(_background);
        v(_itemImage);
        v(_itemProgress);
        v(_purchaseButton);
        v(_price);
        v(_stateText);
        v(_name);
        v(_info);
        v(_lockedText);
        v(_levelIndex);
    }

    ~ItemUI() override;

    // Editor values.
    engine::Ref<engine::Image> _background;
    engine::Ref<engine::Image> _itemImage;
    engine::Ref<SliderProgressUI> _itemProgress;
    engine::Ref<BaseButton> _purchaseButton;
    engine::Ref<TextParamUI> _price;
    engine::Ref<engine::Text> _stateText;
    engine::Ref<engine::Text> _name;
    engine::Ref<engine::Text> _info;
    engine::Ref<engine::Text> _lockedText;
    engine::Ref<engine::Text> _levelIndex;

    /// Raised after every purchase (the window's whole-car bar counts it).
    engine::Event<> OnPurchase;

    /// Binds the row to the stat `gameParam` of `car` at position `id` of the window and draws it.
    void Init(CarModel* car, GameParamType gameParam, int id);
    /// The row becomes a "Coming soon" placeholder that sells nothing.
    void InitLocked();

    /// The info line: the row's info text filled with the stat's whole value.
    void OnLevelChanged();
    /// The number the info line shows: the stat's whole value, the engine's seconds between zombies in
    /// tenths, the crew's weapon level.
    std::string InfoNumber() const;
    /// Writes the row's name, info line and state label again in the current language.
    void UpdateLocalization();
    /// The buy button is interactable exactly when the money covers the price and the row is not capped.
    void Redraw();
    /// The row reached its cap: "Max", no price, button off.
    void ProgressOnCompletedEvent();
    /// "L{0}" with the purchases at this car level, hidden while there are none.
    void UpdateLevelIndex();
    /// The car level changed: back to Buy with an empty bar and the new car level's cap.
    void CarLevelOnLevelChanged();
    /// Stat and price back to level 1, the part step of the current car level.
    void ResetLevels();
    /// Buys one level: pays, raises the stat and the price, steps the car's part at the boundaries. Refused
    /// (nothing changes) when the row is capped or the money does not cover the price. With the balance's
    /// fast buy, one more purchase follows `BuyDelay` seconds later while it stays affordable; only one such
    /// repeat is ever pending for a row.
    void Purchase();
    /// A tap on the greyed-out buy button: buzzes when the row is open and the money does not cover its
    /// price (a capped or locked row stays silent). Buys nothing.
    void RefusedPurchase();
    /// Drops a pending fast-buy repeat (the window calls it when it closes).
    void CancelFastBuy();

    /// The money covers the price and the buy button is interactable.
    bool CanUpgrade() const;
    double GetItemPrice() const;

    /// Unsubscribes, drops a pending repeat, releases the bars and returns the row to the pool.
    void Destroy();
    /// Releases the cap bar and returns the row to the pool.
    void Hide();

    BaseButton* PurchaseButton() const { return _purchaseButton.Get(); }
    const std::shared_ptr<GameParam>& ItemProp() const { return _itemProperties; }
    const std::shared_ptr<GameParam>& ItemPrice() const { return _itemPrice; }
    const std::shared_ptr<GameProgress>& GetProgress() const { return _progress; }
    GameParamType Param() const { return _gameParam; }
    int ItemIndex() const { return _itemIndex; }
    bool IsCompleted() const { return _isCompleted; }
    bool IsBought() const { return _isBought; }
    int UpgradePerLevels() const { return _upgradePerLevels; }
    bool FastBuyPending() const { return _fastBuy.IsActive(); }
    /// The cap of purchases for a row of `gameParam` at `carLevel`. A car level past the caps table takes the
    /// table's last row, logged once per level.
    static int CapFor(GameParamType gameParam, int carLevel);
    /// Purchases between two part steps at `carLevel`; `previous` for a level without a step of its own
    /// (none below 1), the last step above 3.
    static int StepFor(int carLevel, int previous);

private:
    void InitParam();
    std::string LocalizedName() const;
    void InitView();
    void Unsubscribe();
    void ScheduleFastBuy();
    int CarLevel() const;
    // The bound widgets: the cap bar and the price label.
    void BindProgressBar();
    void ReleaseProgressBar();
    void BindPriceLabel();
    void ReleasePriceLabel();
    void SetPriceShown(bool shown);

    GameParamType _gameParam = GameParamType::None;
    int _upgradePerLevels = 0;
    bool _isBought = false;
    std::string _itemInfo;
    CarModel* _car = nullptr;
    GameModel* _game = nullptr;
    std::shared_ptr<GameParam> _itemPrice;
    std::shared_ptr<GameParam> _itemProperties;
    std::shared_ptr<GameParam> _softParam;
    std::shared_ptr<GameParam> _carLevel;
    std::shared_ptr<GameProgress> _progress;
    int _itemIndex = 0;
    bool _isCompleted = false;
    float _buyDelay = 0.0f;
    engine::Tween _fastBuy;
    std::vector<engine::Event<>::Subscription> _subscriptions;
    // Expires with the row, so a pending repeat never runs on a row that is gone.
    std::shared_ptr<int> _lifetime = std::make_shared<int>(0);
};

}  // namespace game
