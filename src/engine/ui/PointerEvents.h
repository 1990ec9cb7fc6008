#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace engine {

class GameObject;

/// The kinds of pointer events the interface delivers.
enum class PointerEventType {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    BeginDrag,
    Drag,
    EndDrag
};

/// What a pointer event handler is told: where the pointer is, where it was pressed, how far it moved
/// this frame, and which objects the current press involves.
struct PointerEventData {
    Vector2 position;
    Vector2 pressPosition;
    /// Movement since the last frame (drag events).
    Vector2 delta;
    /// The object that took the press (the nearest handler of down events, else of clicks).
    Ref<engine::GameObject> pointerPress;
    /// The object under the pointer that the ray cast hit first.
    Ref<engine::GameObject> pointerCurrentRaycast;
    bool dragging = false;
};

// The handler interfaces: a component implements the ones it reacts to. An event goes to the nearest
// object, from the hit object up through its ancestors, that has an active and enabled handler of its kind,
// and to every such handler on that object; enter and exit go to each object of the hovered chain.

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
