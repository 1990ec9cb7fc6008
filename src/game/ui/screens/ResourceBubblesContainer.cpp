/*
 * Turns a reward into a burst of pooled icons that fly to the HUD target of its kind. The public
 * calls settle a start point and a setup, then launch each bubble through ShowBubble, which
 * subscribes to its completion and records it as a Flight in _bubbles. When a bubble reports its
 * end, OnCompleted drops the record and hands the bubble back to the pool. Kill coins share that
 * list but carry a flag, so their number can be capped apart from ordinary bursts.
 */
#include "game/ui/screens/ResourceBubblesContainer.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Screen.h"
#include "game/core/EngineServices.h"
#include "game/street/Pool.h"
#include "game/ui/screens/ResourceBubbleUI.h"

namespace game {

namespace resource_bubbles_detail {

engine::Vector2 WorldPoint(const engine::Transform& transform) {
    const engine::Vector3 position = transform.Position();
    return {position.x, position.y};
}

}  // namespace resource_bubbles_detail

void ResourceBubblesContainer::Init() {
    if (IsNotInitialized()) Pool::Spawn<ResourceBubbleUI>(BUBBLE_WARM_UP);
    BaseWindow::Init();
    // Never opened: the layer is on for the whole game although its state stays closed.
    GameObject().SetActive(true);
}

void ResourceBubblesContainer::Show(BubbleTypes type, double count, engine::Vector2 pos) {
    if (count == 0.0) return;
    Show(pos, type, count);
}

void ResourceBubblesContainer::Show(BubbleTypes type, int count) {
    if (count == 0) return;
    Show(PointerStart(), type, static_cast<double>(count));
}

void ResourceBubblesContainer::Show(engine::Vector2 startPos, BubbleTypes type, double count) {
    // NaN is no reward either: it would pass a plain "below zero" test.
    if (!(count >= 0.0)) return;
    const ResourceBubbleSetup* setup = FindSetup(type);
    if (setup == nullptr) return;
    GameObject().SetActive(true);
    const int bubbles = BubbleCount(*setup, count);
    const engine::RectTransform* target = setup->Target.Get();
    // Without a target the start doubles as the target, so the bubbles scatter and then return to
    // where they began.
    const engine::Vector2 targetPos = target != nullptr ? resource_bubbles_detail::WorldPoint(*target) : startPos;
    for (int i = 0; i < bubbles; ++i) {
        ResourceBubbleUI* bubble = ShowBubble(startPos, targetPos);
        // If the pool hands out nothing the burst ends here; bubbles already launched keep flying.
        if (bubble == nullptr) return;
        // ShowBubble has already called Play, so SetDelay acts on the waiting first-phase tween.
        // SetRange has to come after SetPositions, which clears the scatter offset. With an
        // _animDelay of 0.02 the bubbles start after 0, 0.02, 0.04 seconds and so on.
        bubble->Redraw(type, count).SetRange(_range).SetDelay(static_cast<float>(i) * _animDelay);
    }
}

void ResourceBubblesContainer::ShowKillCoin(engine::Vector2 viewport) {
    if (KillCoinsInFlight() >= MAX_KILL_BUBBLES) return;
    const ResourceBubbleSetup* setup = FindSetup(BubbleTypes::Soft);
    const engine::RectTransform* target = setup != nullptr ? setup->Target.Get() : nullptr;
    // Stricter than a burst: a coin with no counter to fly to is not sent at all.
    if (target == nullptr || !EngineServices::Available()) return;
    const engine::Vector2 screen = EngineServices::Ui().GetScreen().Size();
    // Scales the 0..1 point to pixels: (0.5, 0.25) on a 1000 by 2000 screen becomes (500, 500).
    const engine::Vector2 start{viewport.x * screen.x, viewport.y * screen.y};
    GameObject().SetActive(true);
    ResourceBubbleUI* bubble = ShowBubble(start, resource_bubbles_detail::WorldPoint(*target));
    if (bubble == nullptr) return;
    // ShowBubble appends its record last, so back() is this coin. Nothing may add another flight
    // in between.
    _bubbles.back().killCoin = true;
    bubble->Redraw(BubbleTypes::Soft, 1.0).SetRange(KILL_RANGE);
}

int ResourceBubblesContainer::KillCoinsInFlight() const {
    return static_cast<int>(std::count_if(_bubbles.begin(), _bubbles.end(), [](const Flight& flight) {
        // A destroyed bubble keeps its record until the next ShowBubble, so the null test stops it
        // from using up a place under the cap.
        return flight.killCoin && flight.bubble.Get() != nullptr;
    }));
}

ResourceBubbleUI* ResourceBubblesContainer::ShowBubble(engine::Vector2 startPos, engine::Vector2 targetPos) {
    // A bubble destroyed in flight (with its layer's scene) never reports back: forget it here.
    std::erase_if(_bubbles, [](const Flight& flight) { return flight.bubble == nullptr; });
    ResourceBubbleUI* bubble = Pool::Pop<ResourceBubbleUI>(&Transform(), true);
    if (bubble == nullptr) return nullptr;
    // The token is kept in the Flight so that OnCompleted can unsubscribe. Bubbles are reused, and
    // a leftover handler would fire again on a later flight.
    const engine::EventToken token =
        bubble->OnEventCompleted.Subscribe([this](ResourceBubbleUI* done) { OnCompleted(done); });
    // Play comes last because it starts the first tween with the duration stored at that moment.
    bubble->SetPositions(startPos, targetPos)
        .SetTimings(_firstPhaseDuration, _secondPhaseDuration, _secondPhaseDelay)
        .Play();
    _bubbles.push_back(Flight{bubble, token});
    return bubble;
}

const ResourceBubbleSetup* ResourceBubblesContainer::FindSetup(BubbleTypes type) const {
    for (const ResourceBubbleSetup& setup : _setups) {
        if (setup.Type == type) return &setup;
    }
    return nullptr;
}

int ResourceBubblesContainer::BubbleCount(const ResourceBubbleSetup& setup, double count) {
    // A setup authored with no conversion or no cap still shows its rewards (one unit per bubble, one
    // bubble) instead of dividing by zero.
    const double conversion = setup.Conversion > 0 ? static_cast<double>(setup.Conversion) : 1.0;
    const int most = std::max(setup.Max, 1);
    // With a conversion of 100 and a cap of 10, a count of 250 gives 2 bubbles, 25 gives 0 and is
    // raised to 1, and 5000 gives 50 and is cut to 10.
    const double whole = std::trunc(count / conversion);
    if (!(whole >= 1.0)) return 1;
    // Compared as doubles before the cast, since converting a value too large for int is
    // undefined.
    if (whole >= static_cast<double>(most)) return most;
    return static_cast<int>(whole);
}

std::vector<ResourceBubbleUI*> ResourceBubblesContainer::Bubbles() const {
    std::vector<ResourceBubbleUI*> out;
    for (const Flight& flight : _bubbles) {
        if (ResourceBubbleUI* bubble = flight.bubble.Get()) out.push_back(bubble);
    }
    return out;
}

void ResourceBubblesContainer::OnCompleted(ResourceBubbleUI* bubble) {
    if (bubble == nullptr) return;
    for (auto it = _bubbles.begin(); it != _bubbles.end(); ++it) {
        if (it->bubble.Get() != bubble) continue;
        bubble->OnEventCompleted.Unsubscribe(it->token);
        // Erasing invalidates the iterator, so the loop must stop right after it.
        _bubbles.erase(it);
        break;
    }
    Pool::PushToPool(bubble);
}

engine::Vector2 ResourceBubblesContainer::PointerStart() const {
    const engine::Vector2 pointer = EngineServices::Input().PointerPosition();
    // The first hit that carries a Button wins; hits without one, such as a picture lying over it,
    // are passed over.
    for (const engine::RaycastResult& hit : EngineServices::Ui().RaycastAll(pointer)) {
        if (hit.gameObject != nullptr && hit.gameObject->GetComponent<engine::Button>() != nullptr)
            return resource_bubbles_detail::WorldPoint(hit.gameObject->Transform());
    }
    const engine::Screen& screen = EngineServices::Ui().GetScreen();
    return {screen.Width() * 0.5f, screen.Height() * 0.5f};
}

}  // namespace game
