#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Text.h"
#include "game/ui/framework/BaseButton.h"
#include "game/ui/framework/BaseUIBehaviour.h"

namespace game {
class GameModel;
class GameParam;

/// The map's next-street button: the price of leaving the current street, enabled while the soft money
/// covers it, and "Coming Soon." on the last street. It sits on the map element of the next street.
///
/// A child of the map window, which starts it (`StartMe`) at its own start and moves it from element to
/// element. While started it redraws on every change of the soft money; a press buys the next street and
/// raises `LevelBought`, to which the map window answers by loading it.
class MapNextLevelUI final : public engine::ComponentOf<MapNextLevelUI, BaseUIBehaviour> {
public:
    MapNextLevelUI() = default;
    template <class V>
    void Fields(V& v) {
        BaseUIBehaviour::Fields(v);
        v(_buttonAnchoredPosition);
        v(_info);
        v(_price);
        v(_nextLevelButton);
    }

    // Editor values.
    /// Where the button stands on the element it is placed on.
    engine::Vector2 _buttonAnchoredPosition{0.0f, 30.0f};
    /// "Go to <street>".
    engine::Ref<engine::Text> _info;
    engine::Ref<engine::Text> _price;
    engine::Ref<BaseButton> _nextLevelButton;

    /// Raised after a purchase, before the redraw.
    engine::Event<> LevelBought;

    /// Follows the soft money, wires the press to `BuyLevel`, takes the current street's price, redraws.
    void StartMe() override;
    /// Enabled exactly when the money covers the price, with the price shown; disabled with "Coming Soon."
    /// on the last street (or when there is no street after this one).
    void Redraw();
    /// Moves the button under `element`'s rectangle at `_buttonAnchoredPosition`; null is ignored.
    void SetPosition(BaseUIBehaviour* element);
    using BaseUIBehaviour::SetPosition;
    void SetInfo(const std::string& info);
    /// Pays the current street's price and moves the price on to the next street; refused (nothing
    /// changes) on the last street and when the money does not cover the price.
    void BuyLevel();
    /// Writes the price text.
    void SetPrice();

    double PriceValue() const { return _priceValue; }
    /// Whether the current street is the last one: the button is off and reads "Coming Soon.".
    bool IsLastStreet() const { return IsLastStreetOf(_game); }
    /// The same for `game`'s current street (true without a game or a balance): the last street of the
    /// balance, the last authored street, or a street without a price row.
    static bool IsLastStreetOf(const GameModel* game);
    BaseButton* Button() const;

protected:
    void OnDestroy() override;

private:
    GameModel* _game = nullptr;
    double _priceValue = 0.0;
    std::shared_ptr<GameParam> _soft;
    engine::Event<>::Subscription _softSubscription;
};

}  // namespace game
