#pragma once

#include "engine/core/Ref.h"
#include "game/numbers/BalanceRecords.h"
#include "game/ui/framework/BaseWindow.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class BaseButton;

/// Cash for crystals: a skip-time offer of the store opens it with the cash its hours earn; the buy button spends
/// the offer's price in crystals for that cash.
///
/// A screen made from its template under the interface root; the store's skip-time offers open it.
class SkipTimeWindow final : public engine::ComponentOf<SkipTimeWindow, BaseWindow> {
public:
    /// Soft bubbles flown from the buy button after a purchase.
    static constexpr int BUY_BUBBLES = 10;

    SkipTimeWindow() = default;
    template <class V>
    void Fields(V& v) {
        BaseWindow::Fields(v);
        v(_title);
        v(_infoText);
        v(_cashText);
        v(_icon);
        v(_buyButton);
    }

    // Editor values.
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _infoText;
    engine::Ref<engine::Text> _cashText;
    engine::Ref<engine::Image> _icon;
    engine::Ref<BaseButton> _buyButton;

    void Init() override;
    /// Keeps the cash and the offer, writes the texts (the offer's hours pick the text and the picture) and opens.
    BaseWindow* Open(double value, const OfferConfig& offer);
    /// Spends the price and pays the cash, then closes; short of crystals only a message shows.
    void OnPressedBuy();

    double Value() const { return _value; }
    const OfferConfig& Offer() const { return _offer; }

private:
    using BaseWindow::Open;

    OfferConfig _offer;
    double _value = 0.0;
};

}  // namespace game
