#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/ui/framework/BaseButton.h"
#include "game/ui/framework/BaseWindow.h"

namespace game {
class GameModel;

/// The window that pays the soft money the crew shot while the player was away: the hours away (capped by
/// the car's offline hours), the amount, and one button to take it.
///
/// A screen made from its template under the interface root. The game model queues it among the windows
/// shown after loading when the start counted at least two minutes away, handing it that time with
/// `SetOfflineTime`; `Open` computes the payout, `TakeReward` or any other close pays it, exactly once.
class OfflineRewardWindow final : public engine::ComponentOf<OfflineRewardWindow, BaseWindow> {
public:
    /// The info line's localization key: "##" takes the hours away, then the car's hours.
    static constexpr const char* INFO_KEY = "You were gone for ##/## hours, and this is what we shot:";
    /// The take button's localization key.
    static constexpr const char* TAKE_KEY = "take";

    /// What one stretch of time away pays.
    struct Payout {
        /// The hours away, rounded to a whole number with halves to the even neighbour, at most `capHours`.
        double hours = 0.0;
        /// The car's offline hours.
        double capHours = 0.0;
        /// The seconds paid for: the whole time away unless the rounded hours pass the cap.
        double paidSeconds = 0.0;
        /// The soft money, truncated toward zero; 0 when the seconds per payout unit are not above 0.
        double money = 0.0;
    };

    OfflineRewardWindow() = default;
    template <class V>
    void Fields(V& v) {
        BaseWindow::Fields(v);
        v(_takeButton);
        v(_info);
        v(_value);
    }

    // Editor values.
    engine::Ref<BaseButton> _takeButton;
    engine::Ref<engine::Text> _info;
    engine::Ref<engine::Text> _value;

    /// The payout of `offlineSeconds` away with a car cap of `capHours`, `secondsPerPayout` seconds per payout
    /// unit (the balance's `FishDiveDelay`) and `passivePower` money per unit. A unit that is not above 0 pays 0
    /// (the caller logs it).
    static Payout Compute(double offlineSeconds, double capHours, double secondsPerPayout, double passivePower);
    /// "You were gone for H/CAP hours, and this is what we shot:" in the current language, with both numbers
    /// in the short number form.
    static std::string InfoText(const Payout& payout);
    /// The amount in the short number form ("123.46B"), so a late-game payout keeps to its line, followed by
    /// the soft money sprite.
    static std::string ValueText(const Payout& payout);

    /// The seconds away counted at this start.
    void SetOfflineTime(double seconds) { _offlineTime = seconds; }
    double OfflineTime() const { return _offlineTime; }
    /// The payout computed by the last `Open`.
    double Money() const { return _money; }
    bool RewardIsGetted() const { return _rewardIsGetted; }

    void Init() override;
    /// Computes the payout from the time away and the current street's car, writes the texts and opens.
    BaseWindow* Open() override;
    /// Pays the payout (once) and closes.
    void TakeReward();
    /// Pays the payout first when it was not taken yet.
    void Close() override;
    /// Writes the shown payout's texts again in the current language.
    void UpdateLocalization() override;
    void CollectLocalizationKeys(std::vector<std::string>& keys) const override;

private:
    void Pay();
    GameModel* Game();
    void WriteTexts();

    double _money = 0.0;
    double _offlineTime = 0.0;
    bool _rewardIsGetted = false;
    /// Only the payout computed by an `Open` can be paid.
    bool _payoutReady = false;
    /// The payout the texts show, once an `Open` computed one.
    Payout _shown;
    bool _hasShown = false;
    GameModel* _gameModel = nullptr;
};

}  // namespace game
