#pragma once

#include "engine/core/Event.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "game/state/PopupValueType.h"

namespace game {

/// A zombie's kill that pays: what it pays, the number its popup shows, and where the zombie fell.
struct ZombieKill {
    /// The soft money the kill pays (0 when the stats pay nothing).
    double Amount = 0.0;
    /// The number shown for it: the amount, and never less than 1.
    double Shown = 1.0;
    bool Critical = false;
    /// Where the zombie fell, in the world and on the screen (0..1 across it).
    engine::Vector3 World;
    engine::Vector2 Viewport;
};

/// A hit of the horde combo, counted already: the multiplier and the hits since the combo began, and where
/// the hit fell on the screen (0..1 across it).
struct ComboStep {
    int Multiplier = 1;
    int Count = 0;
    engine::Vector2 Viewport;
};

/// A number the boss shows at itself: the damage of a touch, the worth of the touches that felled it, the
/// pay of its kill; and where the boss stands on the screen (0..1 across it).
struct BossValue {
    PopupValueType Type = PopupValueType::None;
    double Value = 0.0;
    engine::Vector2 Viewport;
};

/// What the street tells the layers above as it happens: a zombie's paying kill, a hit of the horde combo,
/// a number the boss shows. The street raises them inside the kill or the touch, where its popups belong
/// among the kill's effects and sounds; the interface's popup layer shows them, and any layer may count them.
/// The kill's money is paid by the street itself, last (`GameModel::AddMoney`), with the amount told here.
///
/// A static facade: the events live in the current `game::Context`, so every session starts with no
/// listeners. Handlers run synchronously, in subscription order; each subscriber ends its own subscription
/// (an `engine::Event<...>::Subscription`).
class StreetEvents {
public:
    /// Raised once for each kill that pays, before the kill counts, the zombie falls and the money is paid.
    static engine::Event<const ZombieKill&>& ZombieKilled();
    /// Raised for each horde member's paying kill, once the combo has counted the hit.
    static engine::Event<const ComboStep&>& ComboHit();
    /// Raised for each number the boss shows, while it has a view on the street.
    static engine::Event<const BossValue&>& BossValueShown();
};

}  // namespace game
