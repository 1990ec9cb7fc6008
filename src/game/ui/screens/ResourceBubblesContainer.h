#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "game/ui/framework/BaseWindow.h"
#include "game/ui/screens/BubbleTypes.h"
#include "game/ui/screens/ResourceBubbleSetup.h"

namespace game {

class ResourceBubbleUI;

/// The full-screen layer of reward bursts: when a window grants currency, boxes or cards, a handful of
/// icons burst from where the reward came from and fly to the HUD counter of that resource.
///
/// Part of the interface root from the start; `GameUI::Init` initialises it, and its `Init` switches it on
/// for good (it is never opened or closed). Found with `GameUI::Get<ResourceBubblesContainer>()`. The
/// bubbles move on the frame loop's tween clock and come back to the pool when their flight ends. Positions
/// are world positions of the overlay (screen pixels).
class ResourceBubblesContainer final : public engine::ComponentOf<ResourceBubblesContainer, BaseWindow> {
public:
    /// Bubbles warmed up in the pool.
    static constexpr int BUBBLE_WARM_UP = 30;
    /// Kill coins in flight at once: a crowd mown down in one sweep sends this many, not one per zombie.
    static constexpr int MAX_KILL_BUBBLES = 8;
    /// How far a kill coin scatters before it flies to the soft counter.
    static constexpr int KILL_RANGE = 40;

    ResourceBubblesContainer() = default;
    template <class V>
    void Fields(V& v) {
        BaseWindow::Fields(v);
        v(_firstPhaseDuration);
        v(_secondPhaseDelay);
        v(_secondPhaseDuration);
        v(_animDelay);
        v(_range);
        v(_setups);
    }

    // Editor values.
    /// Seconds of the scatter.
    float _firstPhaseDuration = 0.2f;
    /// Pause between scatter and flight.
    float _secondPhaseDelay = 0.2f;
    /// Seconds of the flight to the target.
    float _secondPhaseDuration = 0.2f;
    /// Extra start delay of each further bubble of one reward.
    float _animDelay = 0.02f;
    /// Radius of the scatter.
    int _range = 100;
    /// One per reward kind.
    std::vector<ResourceBubbleSetup> _setups;

    /// Warms the pool up, then the window `Init`, and switches itself on.
    void Init() override;

    /// A burst from `pos` (the granting button, say); nothing for a zero count.
    void Show(BubbleTypes type, double count, engine::Vector2 pos);
    /// A burst from the button under the pointer, or from the screen centre when there is none; nothing for
    /// a zero count.
    void Show(BubbleTypes type, int count);
    /// A burst of clamp(trunc(count / Conversion), 1, Max) bubbles from `startPos` to the kind's target;
    /// nothing for a negative count or a kind without a setup. For `Card`, `count` is the card id.
    void Show(engine::Vector2 startPos, BubbleTypes type, double count);

    /// A coin of a kill on the street, from `viewport` (0..1 on the screen) to the soft counter; while
    /// `MAX_KILL_BUBBLES` kill coins are already flying, the kill sends none (the money is counted all the
    /// same). Nothing without a soft setup.
    void ShowKillCoin(engine::Vector2 viewport);
    /// Kill coins in flight now.
    int KillCoinsInFlight() const;

    /// One bubble from `startPos` to `targetPos`, scattering as soon as the clock next steps.
    ResourceBubbleUI* ShowBubble(engine::Vector2 startPos, engine::Vector2 targetPos);
    /// The setup of the kind, or null.
    const ResourceBubbleSetup* FindSetup(BubbleTypes type) const;
    /// How many bubbles a reward of `count` gets under `setup`.
    static int BubbleCount(const ResourceBubbleSetup& setup, double count);

    /// Bubbles in flight, oldest first.
    std::vector<ResourceBubbleUI*> Bubbles() const;

private:
    void OnCompleted(ResourceBubbleUI* bubble);
    engine::Vector2 PointerStart() const;

    struct Flight {
        engine::Ref<ResourceBubbleUI> bubble;
        engine::EventToken token = 0;
        bool killCoin = false;
    };
    std::vector<Flight> _bubbles;
};

}  // namespace game
