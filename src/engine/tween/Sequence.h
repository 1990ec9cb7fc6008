#pragma once

#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

/// A handle to a sequence: a tween whose time runs a list of tweens and calls laid out on its own
/// timeline. Made by `Tweener::CreateSequence`.
///
/// Build it before its first step: `Append` places a tween (with its delay) at the current end, `Join`
/// at the start of the last thing appended, so it runs alongside; `AppendInterval` adds waiting time and
/// `AppendCallback` a call at the current end. Added tweens leave their own clock and play on the
/// sequence's; a tween that has started or already sits in a sequence cannot be added, nor can anything
/// once the sequence has started. In every step the sequence advances its tweens and calls in the order
/// they were added, then fires its own update.
class Sequence : public Tween {
public:
    Sequence() = default;

    Sequence& Append(const Tween& tween);
    Sequence& Join(const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);

private:
    friend class Tweener;
    Sequence(std::weak_ptr<detail::TweenerCore> core, detail::TweenSlotRef ref) : Tween(std::move(core), ref) {}
};

}  // namespace engine
