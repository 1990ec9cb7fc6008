#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "game/core/EnumTools.h"

namespace game {

/// A persisted set of bit flags of the enumeration T with a change event; the game's unlock flags are a
/// `FlagsContainer<GameFlag>`.
///
/// Lives inside its owner (the game model) and is restored from the save with `CopyFrom`, which raises
/// `ChangedEvent` for every member that differs, so listeners catch up with the loaded state. A member
/// may span several bits: it counts as set only when all of them are.
template <ReflectedEnum T>
class FlagsContainer {
public:
    /// (member, now set)
    engine::Event<T, bool> ChangedEvent;

    FlagsContainer() : _allValues(EnumTools::GetValues<T>(true)) {
        _allValuesInt.reserve(_allValues.size());
        for (T member : _allValues)
            _allValuesInt.push_back(static_cast<std::int32_t>(member));
    }

    T Value() const { return static_cast<T>(_flagsValue); }

    /// Every bit of `flag` is set (so the empty flag is always "set").
    bool Has(std::int32_t flag) const { return (_flagsValue & flag) == flag; }
    bool Has(T flag) const { return Has(static_cast<std::int32_t>(flag)); }
    bool HasAny(std::int32_t flag) const { return (flag & _flagsValue) > 0; }
    bool HasAny(T flag) const { return HasAny(static_cast<std::int32_t>(flag)); }

    void Set(T flag) { Set(flag, true); }
    void Clear(T flag) { Set(flag, false); }

    /// Nothing when `Has(flag)` already equals `active`; so clearing a member with only some of its bits set
    /// leaves those bits alone.
    void Set(T flag, bool active) {
        if (Has(flag) == active) return;
        const auto bits = static_cast<std::int32_t>(flag);
        if (active)
            _flagsValue |= bits;
        else
            _flagsValue ^= bits;
        ChangedEvent.Invoke(flag, active);
    }

    /// Takes the members of `source` one by one in ascending order, raising the event for each that changes.
    void CopyFrom(T source) {
        const auto sourceBits = static_cast<std::int32_t>(source);
        for (std::size_t i = 0; i < _allValues.size(); ++i) {
            const std::int32_t bits = _allValuesInt[i];
            const bool inSource = (sourceBits & bits) == bits;
            if (inSource && !Has(bits)) {
                _flagsValue |= bits;
                ChangedEvent.Invoke(_allValues[i], true);
            } else if (!inSource && Has(bits)) {
                _flagsValue ^= bits;
                ChangedEvent.Invoke(_allValues[i], false);
            }
        }
    }

    /// Clears every member that is set, raising the event for each.
    void Clear() {
        for (std::size_t i = 0; i < _allValues.size(); ++i) {
            if (!Has(_allValuesInt[i])) continue;
            _flagsValue ^= _allValuesInt[i];
            ChangedEvent.Invoke(_allValues[i], false);
        }
    }

    template <class V>
    void Visit(V& v) {
        v("_flagsValue", _flagsValue);
    }

private:
    std::int32_t _flagsValue = 0;
    std::vector<T> _allValues;
    std::vector<std::int32_t> _allValuesInt;
};

}  // namespace game
