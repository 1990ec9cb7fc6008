/*
 * Finds the graphics under a point and turns one pointer's input into handler calls. Process
 * chooses between Press, Move and Release; each casts anew through FirstHit, updates the hover
 * chain and reaches handlers through Execute. The targets chosen at the press stay in _press,
 * _click and _drag, so up and drag events go to them and not to whatever lies under the pointer by
 * then. They are held as Ref and read again between events, because a handler may destroy objects
 * midway.
 */
#include "engine/ui/PointerDispatcher.h"

#include <algorithm>

#include "engine/input/InputState.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputGroup.h"
#include "engine/ui/RectMask.h"

namespace engine {

namespace pointer_detail {

struct CanvasEntry {
    const engine::GameObject* root;
    int sortOrder;
};

// Records an enabled canvas only in overlay mode, yet stops at one of any mode, so an overlay
// canvas nested in another is not listed separately. A disabled canvas does not stop the descent.
void FindCanvases(const engine::GameObject& object, std::vector<CanvasEntry>& out) {
    if (!object.ActiveInHierarchy()) return;
    const Canvas* canvas = object.GetComponent<Canvas>();
    if (canvas != nullptr && canvas->Enabled()) {
        if (canvas->Mode() == Canvas::RenderMode::Overlay) out.push_back({&object, canvas->SortOrder()});
        return;  // a canvas inside this one belongs to its tree
    }
    const engine::Transform& t = object.Transform();
    for (int i = 0; i < t.ChildCount(); ++i)
        FindCanvases(t.GetChild(i)->GameObject(), out);
}

// Appends the hits of a subtree in drawing order; `blocked` says whether an enclosing group stops rays.
void CollectHits(const engine::GameObject& object, Vector2 point, bool blocked, std::vector<Graphic*>& graphics,
                 std::vector<RaycastResult>& out) {
    if (!object.ActiveInHierarchy()) return;
    // What a mask clips away is not on the screen, so it takes no press either: a row scrolled out of its
    // list's viewport must not catch a tap meant for the button beneath.
    if (const RectMask* mask = object.GetComponent<RectMask>();
        mask != nullptr && mask->Enabled() && !RectMask::Shows(object, point))
        return;
    object.GetComponents(graphics);
    std::vector<InputGroup*> groups;
    object.GetComponents(groups);
    for (const InputGroup* group : groups) {
        if (!group->Enabled()) continue;
        // BlocksRaycasts means that graphics catch rays, hence the negation. A group that ignores
        // its parents discards the inherited value; otherwise a single refusal is enough. The flag
        // is this call's own copy, so the change reaches the subtree but not the siblings.
        blocked = group->IgnoreParentGroups() ? !group->BlocksRaycasts() : (blocked || !group->BlocksRaycasts());
    }
    if (!blocked) {
        for (Graphic* graphic : graphics) {
            if (graphic->Raycast(point)) {
                // The size before the push is the drawing position: the first hit gets 0, the
                // third 2.
                out.push_back({const_cast<engine::GameObject*>(&object), graphic, static_cast<int>(out.size())});
            }
        }
    }
    // The children reuse the graphics buffer, so this object's own graphics must be handled before
    // descending. The same order puts a parent below its children.
    const engine::Transform& t = object.Transform();
    for (int i = 0; i < t.ChildCount(); ++i)
        CollectHits(t.GetChild(i)->GameObject(), point, blocked, graphics, out);
}

// The handlers of kind H on an object that may receive events now.
template <class H>
std::vector<H*> HandlersOn(engine::GameObject& object) {
    std::vector<H*> handlers;
    if (!object.ActiveInHierarchy()) return handlers;
    for (int i = 0; i < object.ComponentCount(); ++i) {
        Component* component = object.GetComponentAt(i);
        // Disabled components are passed over, so an object whose handlers are all disabled does
        // not end the search in FindHandler, and an ancestor can take the event.
        if (component == nullptr || !component->IsActiveAndEnabled()) continue;
        if (H* handler = dynamic_cast<H*>(component)) handlers.push_back(handler);
    }
    return handlers;
}

// The nearest object, from `start` up, with a handler of kind H.
template <class H>
engine::GameObject* FindHandler(engine::GameObject* start) {
    for (engine::Transform* t = start != nullptr ? &start->Transform() : nullptr; t != nullptr; t = t->Parent()) {
        if (!HandlersOn<H>(t->GameObject()).empty()) return &t->GameObject();
    }
    return nullptr;
}

template <class H, class Call>
void Execute(engine::GameObject* target, Call call) {
    if (target == nullptr || !target->IsAlive()) return;
    // The list is complete before the first call, so a component that a handler adds does not get
    // this event.
    for (H* handler : HandlersOn<H>(*target))
        call(*handler);
}

}  // namespace pointer_detail

std::vector<RaycastResult> PointerDispatcher::RaycastAll(const Scene& scene, Vector2 screenPoint) const {
    std::vector<pointer_detail::CanvasEntry> canvases;
    for (const engine::GameObject* root : scene.Roots())
        pointer_detail::FindCanvases(*root, canvases);
    // A stable sort keeps canvases of equal order in scene order, so the later one comes out on
    // top.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const auto& a, const auto& b) { return a.sortOrder < b.sortOrder; });
    std::vector<RaycastResult> hits;
    std::vector<Graphic*> graphics;
    for (const pointer_detail::CanvasEntry& canvas : canvases) {
        // CollectHits sees groups only from the canvas object down; those on its ancestors enter
        // through this starting value.
        const bool blocked = !InputGroup::AllowsRays(*canvas.root);
        pointer_detail::CollectHits(*canvas.root, screenPoint, blocked, graphics, hits);
    }
    // Only the order is turned; depth still counts from the bottom, so of three hits the front one
    // has depth 2.
    std::reverse(hits.begin(), hits.end());
    return hits;
}

engine::GameObject* PointerDispatcher::FirstHit(const Scene& scene, Vector2 screenPoint) const {
    const std::vector<RaycastResult> hits = RaycastAll(scene, screenPoint);
    return hits.empty() ? nullptr : hits.front().gameObject;
}

std::vector<engine::GameObject*> PointerDispatcher::Hovered() const {
    std::vector<engine::GameObject*> out;
    for (const Ref<engine::GameObject>& object : _hovered) {
        if (object) out.push_back(object.Get());
    }
    return out;
}

// A press and a release in the same frame are both delivered, in that order, so a quick tap can
// still click. A finger that rests sends no move, and therefore no drag events.
void PointerDispatcher::Process(Scene& scene, const InputState& input) {
    const Vector2 position = input.PointerPosition();
    if (input.PointerDown()) {
        // The old press ends at its own last position, so the new touch point cannot decide
        // whether it clicks.
        if (_pressed) Release(scene, _data.position);  // a release the platform never reported
        Press(scene, position);
    } else if (_pressed && input.PointerHeld() && input.PointerDelta() != Vector2{}) {
        Move(scene, position, input.PointerDelta());
    }
    if (input.PointerUp() && _pressed) Release(scene, position);
}

void PointerDispatcher::UpdateHover(engine::GameObject* hit) {
    // The chain from the hit object up to its root; those that left it get exit, leaf first, then those
    // that joined it get enter, leaf first.
    std::vector<engine::GameObject*> chain;
    for (engine::Transform* t = hit != nullptr ? &hit->Transform() : nullptr; t != nullptr; t = t->Parent())
        chain.push_back(&t->GameObject());
    auto inChain = [&chain](engine::GameObject* object) {
        return std::find(chain.begin(), chain.end(), object) != chain.end();
    };
    const std::vector<engine::GameObject*> before = Hovered();
    // Objects in both chains get neither event: sliding from one button to its neighbour in a
    // panel sends exit and enter to the buttons, and nothing to the panel.
    for (engine::GameObject* object : before) {
        if (inChain(object)) continue;
        pointer_detail::Execute<IPointerExitHandler>(object,
                                                     [this](IPointerExitHandler& h) { h.OnPointerExit(_data); });
    }
    for (engine::GameObject* object : chain) {
        if (std::find(before.begin(), before.end(), object) != before.end()) continue;
        pointer_detail::Execute<IPointerEnterHandler>(object,
                                                      [this](IPointerEnterHandler& h) { h.OnPointerEnter(_data); });
    }
    // Replaced after the events, so a handler that calls Hovered during them still sees the
    // previous chain.
    _hovered.clear();
    for (engine::GameObject* object : chain) {
        if (object->IsAlive()) _hovered.emplace_back(object);
    }
}

void PointerDispatcher::Press(const Scene& scene, Vector2 position) {
    _data = PointerEventData{};
    _data.position = position;
    _data.pressPosition = position;
    engine::GameObject* hit = FirstHit(scene, position);
    _data.pointerCurrentRaycast = hit;
    _pressed = true;
    UpdateHover(hit);

    // Searched after the hover events, whose handlers may have switched objects or components off.
    engine::GameObject* press = pointer_detail::FindHandler<IPointerDownHandler>(hit);
    engine::GameObject* click = pointer_detail::FindHandler<IPointerClickHandler>(hit);
    // Without a down handler the click handler's object counts as pressed and is the target of the
    // up event. The down event below goes to the local press, so in that case none is sent.
    _press = press != nullptr ? press : click;
    _click = click;
    _drag = pointer_detail::FindHandler<IDragHandler>(hit);
    _eligibleForClick = true;
    _data.pointerPress = _press;
    pointer_detail::Execute<IPointerDownHandler>(press, [this](IPointerDownHandler& h) { h.OnPointerDown(_data); });
}

void PointerDispatcher::Move(const Scene& scene, Vector2 position, Vector2 delta) {
    _data.position = position;
    _data.delta = delta;
    engine::GameObject* hit = FirstHit(scene, position);
    _data.pointerCurrentRaycast = hit;
    UpdateHover(hit);

    engine::GameObject* drag = _drag.Get();
    // Measured in a straight line from the press point, so jitter does not add up: from (100, 100)
    // to (106, 108) is exactly 10 and starts the drag.
    if (drag != nullptr && !_data.dragging && Vector2::Distance(position, _data.pressPosition) >= DRAG_THRESHOLD) {
        _data.dragging = true;
        pointer_detail::Execute<IBeginDragHandler>(drag, [this](IBeginDragHandler& h) { h.OnBeginDrag(_data); });
        // An object that takes both the press and the drag keeps its press and stays eligible for
        // a click.
        if (_press.Get() != drag) {
            // The drag takes the gesture: the press ends here and will not click.
            pointer_detail::Execute<IPointerUpHandler>(_press.Get(),
                                                       [this](IPointerUpHandler& h) { h.OnPointerUp(_data); });
            _press.Reset();
            _data.pointerPress.Reset();
            _eligibleForClick = false;
        }
    }
    // The first drag event follows the begin event in the same call. The target is read again
    // because the begin handler may have destroyed it.
    if (_data.dragging) {
        pointer_detail::Execute<IDragHandler>(_drag.Get(), [this](IDragHandler& h) { h.OnDrag(_data); });
    }
}

void PointerDispatcher::Release(const Scene& scene, Vector2 position) {
    _data.position = position;
    _data.delta = {};
    engine::GameObject* hit = FirstHit(scene, position);
    _data.pointerCurrentRaycast = hit;

    pointer_detail::Execute<IPointerUpHandler>(_press.Get(), [this](IPointerUpHandler& h) { h.OnPointerUp(_data); });
    engine::GameObject* clickUnder = pointer_detail::FindHandler<IPointerClickHandler>(hit);
    // Pressing one button and lifting over another finds a different handler, so neither clicks.
    // The null test keeps two missing handlers from counting as a match.
    if (_eligibleForClick && _click.Get() != nullptr && _click.Get() == clickUnder) {
        pointer_detail::Execute<IPointerClickHandler>(clickUnder,
                                                      [this](IPointerClickHandler& h) { h.OnPointerClick(_data); });
    }
    if (_data.dragging) {
        pointer_detail::Execute<IEndDragHandler>(_drag.Get(), [this](IEndDragHandler& h) { h.OnEndDrag(_data); });
    }
    // The finger is gone: nothing is under it any more.
    UpdateHover(nullptr);
    // Cleared after the last handler has run, so that up, click, end-drag and exit handlers still
    // see the gesture's state.
    _pressed = false;
    _eligibleForClick = false;
    _press.Reset();
    _click.Reset();
    _drag.Reset();
    _data.dragging = false;
    _data.pointerPress.Reset();
}

}  // namespace engine
