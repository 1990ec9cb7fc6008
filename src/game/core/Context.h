#pragma once

#include <cassert>
#include <memory>
#include <typeindex>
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
    /// the reverse order of their creation when the context ends.
    template <class T>
    T& Get() {
        const std::type_index key(typeid(T));
        for (auto& [type, holder] : _states) {
            if (type == key) return static_cast<Holder<T>&>(*holder).value;
        }
        auto holder = std::make_unique<Holder<T>>();
        T& value = holder->value;
        _states.emplace_back(key, std::move(holder));
        return value;
    }

    /// Whether a state of type T has been made.
    template <class T>
    bool Has() const {
        const std::type_index key(typeid(T));
        for (const auto& entry : _states) {
            if (entry.first == key) return true;
        }
        return false;
    }

private:
    friend class ContextScope;

    struct HolderBase {
        virtual ~HolderBase() = default;
    };
    template <class T>
    struct Holder final : HolderBase {
        T value{};
    };

    static thread_local Context* _current;
    engine::Engine* _engine;
    std::vector<std::pair<std::type_index, std::unique_ptr<HolderBase>>> _states;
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
