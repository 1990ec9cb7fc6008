#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/numbers/GameParamType.h"
#include "game/ui/framework/BaseButton.h"
#include "game/ui/framework/BaseWindow.h"
#include "game/ui/screens/InputScroll.h"
#include "game/ui/screens/SliderProgressUI.h"

namespace game {
class CarModel;
class GameModel;
class GameParam;
class GameProgress;
class ItemUI;

/// The car's upgrade shop: one row per stat the balance sells for the current car, a bar of the whole
/// car's purchases, the garage copy of the car turning behind the drag strip, and the "Buy new car" button
/// that appears once every row is capped.
///
/// Made from its template on the first `GameUI::Get<ItemsWindow>()`; the HUD's items button opens it. The
/// shop is built by `UpdateStore`, which the HUD calls at load, on reset and whenever the car level
/// changes (the game model rebuilds the car first). Buying the next car raises the car level; its change
/// rebuilds the shop with the new caps, price and content. While open the window redraws its new-car
/// button on every change of the soft money and lifts the HUD's progress bar above itself. Children the
/// runner clicks: `ItemsWindow/ItemUI[N]/Buy` (row N, from 0), `ItemsWindow/UpgradeFishButton` (the new
/// car) and `ItemsWindow/CloseButton`.
class ItemsWindow final : public engine::ComponentOf<ItemsWindow, BaseWindow> {
public:
    /// The new-car button's texts: the car's price once every row is capped, else the car level it needs.
    static constexpr const char* NEW_CAR_PRICE_KEY = "buy_new_car_price";
    static constexpr const char* NEW_CAR_LEVEL_KEY = "buy_new_car_level";
    /// The toast of a new car.
    static constexpr const char* NEW_CAR_KEY = "new_car";
    /// The new car's punch: its level line and its garage picture swell by this much and settle back.
    static constexpr float CELEBRATION_SCALE = 1.2f;
    static constexpr float CELEBRATION_UP_SECONDS = 0.15f;
    static constexpr float CELEBRATION_DOWN_SECONDS = 0.3f;
    /// Rows warmed up in the pool.
    static constexpr int MAX_ITEMS = 10;

    ItemsWindow() = default;
    template <class V>
    void Fields(V& v) {
        BaseWindow::Fields(v);
        v(_content);
        v(_upgradeFishButton);
        v(_upgradeFishText);
        v(_sliderProgressUI);
        v(_fishLevelInfo);
        v(_inputScroll);
        v(_garagePreview);
    }

    ~ItemsWindow() override;

    // Editor values.
    /// Parent of the rows.
    engine::Ref<engine::RectTransform> _content;
    /// The "Buy new car" button and its label.
    engine::Ref<BaseButton> _upgradeFishButton;
    engine::Ref<engine::Text> _upgradeFishText;
    /// Bar of the whole car's purchases.
    engine::Ref<SliderProgressUI> _sliderProgressUI;
    /// "Level {0}".
    engine::Ref<engine::Text> _fishLevelInfo;
    /// The drag strip that turns the garage copy.
    engine::Ref<InputScroll> _inputScroll;
    /// Where the garage copy of the car shows through the window.
    engine::Ref<engine::RectTransform> _garagePreview;

    /// Warms the rows up, wires the new-car button, then the window `Init`.
    void Init() override;
    /// Lifts the HUD's progress bar, follows the soft money, redraws, then the window `Open`.
    BaseWindow* Open() override;
    /// The rows, the level line and the new-car button in the language just chosen.
    void UpdateLocalization() override;
    /// Returns the progress bar, stops following the money and any row's pending repeat, then the window
    /// `Close`.
    void Close() override;

    /// Rebuilds the shop for the current car and car level.
    void UpdateStore();
    /// The new-car button: off with "Coming Soon." at the last car level; otherwise on exactly when every
    /// row is capped and the money covers the car; its label shows the price or the level required.
    void Redraw();
    /// Buys the next car: pays, puts every row back to level 1, raises the car level and celebrates it.
    void UpgradeCar();
    /// A tap on the greyed-out new-car button: buzzes when the car is for sale (every row capped, not the
    /// last car) and the money does not cover it. Buys nothing.
    void RefusedCarUpgrade();
    /// The new car's moment: the level line and the garage picture swell and settle back to their size,
    /// and a toast says it; a celebration still running is finished first.
    void CelebrateNewCar();
    /// Every row back to level 1.
    void ResetLevels();
    /// A row was bought: the whole-car bar moves on, then `Redraw`.
    void ItemOnPurchase();
    /// The last row was capped: the region's count of full shops goes up, then `MarkCompleted`.
    void ProgressOnCompletedEvent();

    /// Rows that can be bought now (the items badge).
    int GetUpgradeParam() const;
    /// The money covers the next car and every row is capped (the new-car badge).
    bool GetEvolution() const;

    const std::vector<ItemUI*>& Items() const { return _items; }
    const std::vector<GameParamType>& ContentList() const { return _contentList; }
    double CarPrice() const { return _carPrice; }
    bool IsCompleted() const { return _isCompleted; }
    const std::shared_ptr<GameProgress>& GetProgress() const { return _progress; }

protected:
    void OnDestroy() override;

private:
    void DestroyItems();
    int CarLevel() const;
    double ReadCarPrice() const;
    /// Lifts the HUD's progress bar above the window (true) or puts it back (false).
    void LiftProgression(bool lift);
    /// Every row is capped: the level text shows the next car level and the new car can be bought.
    void MarkCompleted();
    void BindProgressBar();

    std::vector<ItemUI*> _items;
    std::vector<GameParamType> _contentList;
    GameModel* _game = nullptr;
    CarModel* _car = nullptr;
    double _carPrice = 0.0;
    std::shared_ptr<GameParam> _carLevel;
    std::shared_ptr<GameProgress> _progress;
    bool _isCompleted = false;
    /// Counts shop builds, so `UpgradeCar` can tell whether the car level's change rebuilt the shop.
    int _storeBuilds = 0;
    engine::Event<>::Subscription _carLevelSubscription;
    engine::Event<>::Subscription _softSubscription;
    engine::Event<>::Subscription _progressSubscription;
    std::vector<engine::Event<>::Subscription> _itemSubscriptions;
};

}  // namespace game
