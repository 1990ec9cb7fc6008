#pragma once

#include <cassert>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace engine {
class Engine;
}

namespace game {

/// Everything the game keeps "process-wide": the model registry, the event bus, the random source, the
/// text caches and the singleton assets. The game's static-looking facades (`Models::Get<T>()`,
/// `Random::Range`, `PrettyPrint::ToFormattedString` …) all route to the current context, so a test can
/// run two sessions, one after the other, in one process.
///
/// Owned by a `GameSession` (or by a test). `Current()` asserts when no `ContextScope` is active.
class Context {
public:
    explicit Context(engine::Engine* engine = nullptr) : _engine(engine) {}
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    static Context& Current() {
        assert(_current != nullptr && "no game context is current: open a ContextScope");
        return *_current;
    }
    static Context* TryCurrent() { return _current; }

    engine::Engine& Engine() const {
        assert(_engine != nullptr && "this context runs without an engine");
        return *_engine;
    }
    bool HasEngine() const { return _engine != nullptr; }

    /// The context's instance of a state type, default-constructed on first use. States are destroyed in
    /// the reverse order of their creation when the context ends. Each state type has a process-wide slot
    /// number, so finding the state is one index into this context's slots (the facades call this on every
    /// use, many times a frame).
    template <class T>
    T& Get() {
        const std::size_t slot = SlotOf<T>();
        if (slot < _slots.size() && _slots[slot] != nullptr) return static_cast<Holder<T>&>(*_slots[slot]).value;
        auto holder = std::make_unique<Holder<T>>();
        holder->slot = slot;
        T& value = holder->value;
        if (_slots.size() <= slot) _slots.resize(slot + 1, nullptr);
        _slots[slot] = holder.get();
        _states.push_back(std::move(holder));
        return value;
    }

    /// Whether a state of type T has been made.
    template <class T>
    bool Has() const {
        const std::size_t slot = SlotOf<T>();
        return slot < _slots.size() && _slots[slot] != nullptr;
    }

    /// The slot number of a state type, the same in every context; given out on first use.
    template <class T>
    static std::size_t SlotOf() {
        static const std::size_t slot = NextSlot();
        return slot;
    }

private:
    friend class ContextScope;

    struct HolderBase {
        virtual ~HolderBase() = default;
        std::size_t slot = 0;
    };
    template <class T>
    struct Holder final : HolderBase {
        T value{};
    };

    static std::size_t NextSlot();

    static thread_local Context* _current;
    engine::Engine* _engine;
    // Creation order, which is the reverse of the order of destruction.
    std::vector<std::unique_ptr<HolderBase>> _states;
    // The states by slot number; null where this context has not made that state.
    std::vector<HolderBase*> _slots;
};

/// Makes a context current for the lifetime of this object, restoring the previous one afterwards.
class ContextScope {
public:
    explicit ContextScope(Context& context) : _previous(Context::_current) { Context::_current = &context; }
    ~ContextScope() { Context::_current = _previous; }
    ContextScope(const ContextScope&) = delete;
    ContextScope& operator=(const ContextScope&) = delete;

private:
    Context* _previous;
};

}  // namespace game
