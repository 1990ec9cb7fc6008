/*
 * Keeps at most one entry per event kind, made by EntryFor and found by linear scan; raising a
 * kind without one does nothing.
 */
#include "engine/ui/PointerEventTrigger.h"

namespace engine {

Event<>& PointerEventTrigger::EntryFor(PointerEventType type) {
    for (Entry& entry : _entries) {
        if (entry.type == type) return entry.callback;
    }
    _entries.push_back(Entry{type, {}});
    return _entries.back().callback;
}

const PointerEventTrigger::Entry* PointerEventTrigger::Find(PointerEventType type) const {
    for (const Entry& entry : _entries) {
        if (entry.type == type) return &entry;
    }
    return nullptr;
}

void PointerEventTrigger::Raise(PointerEventType type) {
    for (const Entry& entry : _entries) {
        if (entry.type != type) continue;
        entry.callback.Invoke();
        // The callback may have added an entry, which invalidates the loop's iterators.
        return;
    }
}

}  // namespace engine
