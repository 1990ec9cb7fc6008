// What the game model announces for the systems that join the game later (the badges, the tasks, the props,
// the gifts, the offers, the cards, the tutorial). Nothing listens yet; each event is raised where the game
// model once kept an empty call for that system.
#pragma once

#include <cstdint>

#include "engine/core/Event.h"

namespace engine {
class Transform;
}

namespace game {

struct GameModelEvents {
    /// Soft money was paid or spent: the badges of what can be bought may change.
    engine::Event<> MoneyChanged;
    /// The daily reward was claimed, came back or ran out of days.
    engine::Event<> DailyRewardChanged;
    /// The street, the car and the HUD were built after loading (before the HUD opens).
    engine::Event<> StreetBuilt;
    /// The HUD opened for the first time after loading.
    engine::Event<> HudOpened;
    /// The random-tasks switch changed, or the player moved to a new street: the random tasks run again.
    engine::Event<> RandomTasksDue;
    /// The street was shifted back by `delta` along the road (after the map, before the boss): props follow.
    engine::Event<float> StreetReturned;
    /// A gift was granted at the gift point `parent`.
    engine::Event<engine::Transform*> GiftGranted;
    /// A reward won `count` boxes of the offer `offerId`.
    engine::Event<std::int32_t, std::int32_t> BoxesWon;
    /// A reward won `count` parts of the card `cardId`.
    engine::Event<std::int32_t, std::int32_t> CardPartsWon;
    /// The game model is about to be written: the tutorial stores its place.
    engine::Event<> Saving;
};

}  // namespace game
