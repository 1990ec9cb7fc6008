#pragma once

#include <deque>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

/// Turns pointer events on its object into callbacks, one list per event kind.
///
/// Added by code that wants plain callbacks for presses, releases or exits (a hold-to-repeat button).
/// Like any handler it takes every kind of pointer event that reaches its object, whether or not it has an
/// entry for it, so events do not pass on to its ancestors. Copies start without callbacks.
class PointerEventTrigger final : public ComponentOf<PointerEventTrigger>,
                                  public IPointerEnterHandler,
                                  public IPointerExitHandler,
                                  public IPointerDownHandler,
                                  public IPointerUpHandler,
                                  public IPointerClickHandler,
                                  public IBeginDragHandler,
                                  public IDragHandler,
                                  public IEndDragHandler {
public:
    struct Entry {
        PointerEventType type;
        Event<> callback;
    };

    PointerEventTrigger() = default;
    template <class V>
    void Fields(V& v) {
        (void)v;
    }

    /// The entry for `type`, made on first use.
    Event<>& EntryFor(PointerEventType type);
    /// The entry for `type`, or null when there is none.
    const Entry* Find(PointerEventType type) const;
    const std::deque<Entry>& Entries() const { return _entries; }

    void OnPointerEnter(PointerEventData&) override { Raise(PointerEventType::PointerEnter); }
    void OnPointerExit(PointerEventData&) override { Raise(PointerEventType::PointerExit); }
    void OnPointerDown(PointerEventData&) override { Raise(PointerEventType::PointerDown); }
    void OnPointerUp(PointerEventData&) override { Raise(PointerEventType::PointerUp); }
    void OnPointerClick(PointerEventData&) override { Raise(PointerEventType::PointerClick); }
    void OnBeginDrag(PointerEventData&) override { Raise(PointerEventType::BeginDrag); }
    void OnDrag(PointerEventData&) override { Raise(PointerEventType::Drag); }
    void OnEndDrag(PointerEventData&) override { Raise(PointerEventType::EndDrag); }

private:
    void Raise(PointerEventType type);

    // A deque keeps every entry in place when one is added, also while a callback runs.
    std::deque<Entry> _entries;
};

}  // namespace engine
