// The windows shown one after another after loading.
#include "game/state/model/StartWindowQueue.h"

#include <utility>

namespace game {

void StartWindowQueue::Queue(StartWindow window) {
    _windows.push_back(std::move(window));
}

void StartWindowQueue::Continue() {
    _closed.Reset();
    if (_windows.empty()) return;
    StartWindow next = std::move(_windows.front());
    _windows.pop_front();
    // Subscribed before opening, so a window that closes inside its own `Open` still moves the
    // queue on. Without a `Closed` event the next window waits for another `Continue` call.
    if (next.Closed != nullptr)
        _closed = engine::Event<>::Subscription(*next.Closed, [this] { _postpone([this] { Continue(); }); });
    if (next.Open) next.Open();
}

}  // namespace game
