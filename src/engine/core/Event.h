#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

/// Token naming one subscription of an event; 0 is never handed out.
using EventToken = std::uint64_t;

/// A multicast, synchronous event owned by its publisher.
///
/// Handlers run in subscription order inside `Invoke`. A handler may subscribe or unsubscribe any
/// handler (itself included) while the event is being raised: a removed handler is not called again,
/// and a handler added during a dispatch first runs on the next `Invoke`. Destroying the event while
/// `Subscription` objects still name it is safe; they then do nothing. An event nobody ever subscribed to
/// holds nothing on the heap: its subscriber list is made by the first `Subscribe`.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

private:
    struct Slot {
        EventToken token;
        Handler handler;
        bool alive;
    };
    struct Impl {
        std::deque<Slot> slots;
        EventToken lastToken = 0;
        int depth = 0;
        bool dirty = false;

        // Dead slots are dropped only outside a dispatch, so indices stay valid while handlers run.
        void Compact() {
            if (depth > 0 || !dirty) return;
            std::erase_if(slots, [](const Slot& s) { return !s.alive; });
            dirty = false;
        }
    };

public:
    Event() = default;
    // A copy is a new event with no subscribers: copying an object (a template instantiated into the
    // scene) never copies who listens to it.
    Event(const Event&) : Event() {}
    Event& operator=(const Event& other) {
        if (this != &other) _impl.reset();
        return *this;
    }
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    EventToken Subscribe(Handler handler) {
        if (!_impl) _impl = std::make_shared<Impl>();
        EventToken token = ++_impl->lastToken;
        _impl->slots.push_back(Slot{token, std::move(handler), true});
        return token;
    }

    /// Returns whether the token named a live subscription.
    bool Unsubscribe(EventToken token) {
        if (!_impl) return false;
        for (Slot& slot : _impl->slots) {
            if (slot.token == token && slot.alive) {
                slot.alive = false;
                _impl->dirty = true;
                _impl->Compact();
                return true;
            }
        }
        return false;
    }

    void Invoke(Args... args) const {
        // Nothing listens (never did, or every subscriber left): no dispatch to set up. Outside a dispatch the
        // list holds only live slots, and inside one a handler's own slot keeps it non-empty. Kept this small
        // so that it is inlined where the event is raised: most events of a frame have nobody listening.
        if (!_impl || _impl->slots.empty()) return;
        Dispatch(args...);
    }

    void Clear() {
        if (!_impl) return;
        for (Slot& slot : _impl->slots)
            slot.alive = false;
        _impl->dirty = true;
        _impl->Compact();
    }

    std::size_t Count() const {
        std::size_t n = 0;
        if (!_impl) return n;
        for (const Slot& slot : _impl->slots)
            n += slot.alive ? 1 : 0;
        return n;
    }
    bool Empty() const { return Count() == 0; }

    /// A subscription that ends when this object is destroyed or reset.
    class Subscription {
    public:
        Subscription() = default;
        Subscription(Event& event, Handler handler) : _token(event.Subscribe(std::move(handler))) {
            _impl = event._impl;
        }
        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;
        Subscription(Subscription&& other) noexcept { *this = std::move(other); }
        Subscription& operator=(Subscription&& other) noexcept {
            if (this != &other) {
                Reset();
                _impl = std::move(other._impl);
                _token = std::exchange(other._token, 0);
            }
            return *this;
        }
        ~Subscription() { Reset(); }

        void Reset() {
            if (auto impl = _impl.lock()) {
                for (Slot& slot : impl->slots) {
                    if (slot.token == _token && slot.alive) {
                        slot.alive = false;
                        impl->dirty = true;
                    }
                }
                impl->Compact();
            }
            _impl.reset();
            _token = 0;
        }
        bool Active() const { return !_impl.expired() && _token != 0; }

    private:
        std::weak_ptr<Impl> _impl;
        EventToken _token = 0;
    };

private:
    void Dispatch(const Args&... args) const {
        std::shared_ptr<Impl> impl = _impl;  // the publisher may drop the event from inside a handler
        impl->depth++;
        const std::size_t count = impl->slots.size();
        for (std::size_t i = 0; i < count; ++i) {
            Slot& slot = impl->slots[i];  // deque: appends never move existing slots
            if (slot.alive) slot.handler(args...);
        }
        impl->depth--;
        impl->Compact();
    }

    std::shared_ptr<Impl> _impl;
};

}  // namespace engine
