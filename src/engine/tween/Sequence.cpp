#include "engine/tween/Sequence.h"

#include <utility>

namespace engine {

namespace sequence_handle {

// A tween of another tweener cannot join this one's timeline; such a handle is treated as dead.
bool SameTweener(const std::weak_ptr<detail::TweenerCore>& a, const std::weak_ptr<detail::TweenerCore>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

}  // namespace sequence_handle

Sequence& Sequence::Append(const Tween& tween) {
    const auto core = _core.lock();
    if (core && sequence_handle::SameTweener(_core, tween._core)) core->Append(_ref, tween._ref);
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    const auto core = _core.lock();
    if (core && sequence_handle::SameTweener(_core, tween._core)) core->Join(_ref, tween._ref);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (const auto core = _core.lock()) core->AppendInterval(_ref, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (const auto core = _core.lock()) core->AppendCallback(_ref, std::move(callback));
    return *this;
}

}  // namespace engine
