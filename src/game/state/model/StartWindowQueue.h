// The windows shown one after another after loading (the offline reward, the new street …): each opens when
// the one before it has closed.
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/core/Event.h"

namespace game {

/// A window shown after loading; `Open` shows it and `Closed` fires when it goes.
struct StartWindow {
    std::string Name;
    std::function<void()> Open;
    engine::Event<>* Closed = nullptr;
};

class StartWindowQueue {
public:
    using Postpone = std::function<void(std::function<void()>)>;

    /// `postpone` runs an action at the start of the next update: the next window opens a frame after the
    /// one before it closed.
    explicit StartWindowQueue(Postpone postpone) : _postpone(std::move(postpone)) {}

    void Queue(StartWindow window);
    /// Opens the next window, if any, and waits for it to close.
    void Continue();
    std::size_t Queued() const { return _windows.size(); }

private:
    Postpone _postpone;
    std::deque<StartWindow> _windows;
    engine::Event<>::Subscription _closed;
};

}  // namespace game
