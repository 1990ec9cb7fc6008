#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Vector2.h"
#include "game/core/BaseModel.h"

namespace game {

class GameProgress;

/// The horde combo: every paying kill of a horde member is a hit. The multiplier starts at 1 and climbs by
/// one a hit up to `MAX_COMBO`; the count of hits goes on past it. Fifteen seconds without a hit start the
/// combo over. The kill pays with the multiplier from before its hit.
///
/// A registered model made by the loader right after the game model, so its clock steps with the popup
/// layer's counter clock, which the game model's update runs. `Update` runs the reset countdown; `Hit` counts a hit and
/// tells it
/// (`StreetEvents::ComboHit`), which the popup layer shows as the combo counter.
class ComboModel : public BaseModel {
public:
    /// Seconds without a hit before the combo starts over.
    static constexpr double RESET_TIME = 15.0;
    /// Cap of the multiplier.
    static constexpr int MAX_COMBO = 10;

    ComboModel();
    ~ComboModel() override;

    /// Runs the reset countdown (only while a combo runs), then the model's components.
    void Update(float deltaTime) override;

    /// A hit at `viewport` (0..1 across the screen): restarts the countdown, counts the hit, raises the
    /// multiplier below the cap, and tells the hit.
    void Hit(engine::Vector2 viewport);

    /// The current multiplier, 1 when no combo runs.
    int Multiplier() const { return _multiplier; }
    /// Hits since the combo began.
    int Count() const { return _count; }

private:
    void Clear();

    std::shared_ptr<GameProgress> _resetTimer;
    engine::Event<>::Subscription _resetDone;
    int _multiplier = 1;
    int _count = 0;
};

}  // namespace game
