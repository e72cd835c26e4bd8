/*
 * Turns queued pointer actions into handler calls on UI objects, one action at a time in arrival
 * order. Each action finds the state kept for its pointer, a raycast picks the object under the
 * point, and the receiver is searched from there up the hierarchy. Between events the state
 * remembers objects as handles, and the raw pointers in the event data are copies of them for
 * handlers to read. A press records who may later get the release, the click and the drag; the
 * release uses those records and then clears them.
 */
#include "engine/ui/EventSystem.h"

#include <cmath>
#include <exception>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"

namespace engine {

namespace {

// Calls fn on every active, enabled component of the object implementing I. A handler that
// throws is logged and the others still run.
template <class I, class F>
bool Execute(Engine& engine, GameObject* object, const char* what, F&& fn) {
    // The result tells whether a matching component was found, even if its handler threw; a null
    // or destroyed object gives false.
    if (!object || object->IsDestroyed()) return false;
    bool any = false;
    // By index: a handler may add components to its object.
    for (size_t i = 0; i < object->components().size(); ++i) {
        Component* c = object->components()[i].get();
        if (!c->isActiveAndEnabled()) continue;
        I* h = dynamic_cast<I*>(c);
        if (!h) continue;
        any = true;
        try {
            fn(*h);
        } catch (const std::exception& ex) {
            engine.log().Error("Exception in " + c->ClassName() + "." + what + ": " + ex.what());
        } catch (...) {
            engine.log().Error("Exception in " + c->ClassName() + "." + what);
        }
    }
    return any;
}

float Distance(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

EventSystem::EventSystem(Engine& engine) : engine_(engine) {
    queue_.reserve(16);
    processing_.reserve(16);
}

// Null and destroyed objects both become the empty handle, so callers can store the result of a
// raycast or handler search unchecked.
Handle<GameObject> EventSystem::HandleOf(GameObject* object) {
    return object && !object->IsDestroyed() ? object->GetHandle() : Handle<GameObject>{};
}

void EventSystem::PointerDown(Vec2 p, int pointerId, PointerButton button) {
    queue_.push_back({Kind::Down, p, pointerId, button, 0});
}
void EventSystem::PointerMove(Vec2 p, int pointerId) {
    queue_.push_back({Kind::Move, p, pointerId, PointerButton::Left, 0});
}
// Left is a filler here: HandleUp takes no button, so release handlers read the one stored by the
// press.
void EventSystem::PointerUp(Vec2 p, int pointerId) {
    queue_.push_back({Kind::Up, p, pointerId, PointerButton::Left, 0});
}
void EventSystem::Scroll(Vec2 p, float delta) {
    queue_.push_back({Kind::Scroll, p, -1, PointerButton::Left, delta});
}

void EventSystem::Dispatch() {
    if (queue_.empty()) return;
    // Handlers that queue new events push into the other vector, so the loop's references stay
    // valid. Both vectors keep their capacity for the next round.
    processing_.swap(queue_);
    for (const Queued& q : processing_) {
        if (q.kind == Kind::Scroll) {
            HandleScroll(q.point, q.delta);
            continue;
        }
        PointerState& st = StateOf(q.pointerId);
        // A handler of an earlier event in this batch may have destroyed a remembered object, so
        // the raw pointers are read again from the handles before each event.
        Refresh(st);
        switch (q.kind) {
            case Kind::Down:
                HandleDown(st, q.point, q.button);
                break;
            case Kind::Move:
                HandleMove(st, q.point);
                break;
            case Kind::Up:
                HandleUp(st, q.point);
                break;
            case Kind::Scroll:
                break;
        }
    }
    processing_.clear();
}

// A state is created at the first event of an id and then kept, so position and hover carry over
// from one event to the next.
EventSystem::PointerState& EventSystem::StateOf(int pointerId) {
    for (PointerState& st : pointers_)
        if (st.id == pointerId) return st;
    pointers_.push_back({});
    pointers_.back().id = pointerId;
    pointers_.back().data.pointerId = pointerId;
    return pointers_.back();
}

// Objects destroyed since the last event read as null.
void EventSystem::Refresh(PointerState& st) {
    st.data.pointerPress = st.press.Get();
    st.data.pointerDrag = st.drag.Get();
    st.data.pointerEnter = st.enter.Get();
    st.data.pointerCurrentRaycast = st.current.Get();
    st.data.pointerPressRaycast = st.pressRaycast.Get();
}

GameObject* EventSystem::Raycast(Vec2 p) {
    if (engine_.input().covered()) return nullptr;
    walker_.Collect(engine_, UiWalker::Purpose::Raycast, hits_);
    // Later elements are drawn over earlier ones, so going backwards makes the first match the
    // topmost.
    for (size_t i = hits_.size(); i-- > 0;) {
        const UiElement& e = hits_[i];
        const Affine& m = e.world;
        // A zero determinant means the matrix has no inverse, so the point could not be brought
        // into the element's space.
        if (m.a * m.d - m.b * m.c == 0) continue;  // scaled to nothing
        // The point is tested in local space, which keeps this a plain rectangle test for rotated
        // and scaled elements too.
        if (e.object->transform.rect().Contains(m.Inverse().Apply(p))) return e.object;
    }
    return nullptr;
}

bool EventSystem::IsInteractable(const GameObject* object) const {
    if (!object || object->IsDestroyed() || !object->activeInHierarchy()) return false;
    // An object without a Selectable is not refused here; its activity and its canvas groups
    // decide.
    if (auto* s = object->GetComponent<Selectable>())
        if (!s->interactable || !s->enabled()) return false;
    return CanvasGroup::AllowsInteraction(object);
}

bool EventSystem::IsPointerDown(int pointerId) const {
    for (const PointerState& st : pointers_)
        if (st.id == pointerId) return st.pressed;
    return false;
}

// Ancestors shared by the old and the new object get neither exit nor enter. Moving from C in
// A/B/C to D in A/D finds A as common: C and B get exit, then D gets enter. With no shared
// ancestor both chains are notified up to their roots.
void EventSystem::UpdateHover(PointerState& st, GameObject* hit) {
    GameObject* old = st.enter.Get();
    if (old == hit) return;
    GameObject* common = nullptr;
    for (GameObject* a = old; a && !common; a = a->parent())
        for (GameObject* b = hit; b; b = b->parent())
            if (a == b) {
                common = a;
                break;
            }
    PointerEventData& d = st.data;
    for (GameObject* a = old; a && a != common; a = a->parent())
        Execute<IPointerExitHandler>(engine_, a, "OnPointerExit",
                                     [&](IPointerExitHandler& h) { h.OnPointerExit(d); });
    // Stored between the two loops, so exit handlers still see the old object in pointerEnter and
    // enter handlers see the new one.
    st.enter = HandleOf(hit);
    d.pointerEnter = hit;
    for (GameObject* b = hit; b && b != common; b = b->parent())
        Execute<IPointerEnterHandler>(engine_, b, "OnPointerEnter",
                                      [&](IPointerEnterHandler& h) { h.OnPointerEnter(d); });
}

void EventSystem::HandleDown(PointerState& st, Vec2 p, PointerButton button) {
    if (st.pressed) HandleUp(st, st.data.position);  // a lost release: finish the old press first
    PointerEventData& d = st.data;
    d.button = button;
    d.delta = p - d.position;
    d.position = p;
    d.pressPosition = p;
    d.scrollDelta = {};
    d.dragging = false;
    d.eligibleForClick = true;
    st.pressed = true;

    GameObject* hit = Raycast(p);
    st.current = st.pressRaycast = HandleOf(hit);
    d.pointerCurrentRaycast = d.pointerPressRaycast = hit;
    UpdateHover(st, hit);

    GameObject* press = GetEventHandler<IPointerDownHandler>(hit);
    GameObject* click = GetEventHandler<IPointerClickHandler>(hit);
    GameObject* drag = GetEventHandler<IDragHandler>(hit);
    // With no down handler in the chain, the click handler's object counts as the press. It is
    // then reported in pointerPress, although the Execute below finds nothing to call on it.
    if (!press) press = click;
    st.press = HandleOf(press);
    st.click = HandleOf(click);
    st.drag = HandleOf(drag);
    d.pointerPress = press;
    d.pointerDrag = drag;
    Execute<IPointerDownHandler>(engine_, press, "OnPointerDown",
                                 [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
}

void EventSystem::HandleMove(PointerState& st, Vec2 p) {
    PointerEventData& d = st.data;
    d.delta = p - d.position;
    d.position = p;
    d.scrollDelta = {};
    GameObject* hit = Raycast(p);
    st.current = HandleOf(hit);
    d.pointerCurrentRaycast = hit;
    UpdateHover(st, hit);
    // An unpressed pointer only updates hover; drags need a press.
    if (!st.pressed) return;

    GameObject* drag = st.drag.Get();
    d.pointerDrag = drag;
    if (!drag) return;
    // The distance is a straight line from the press point, not the sum of moves. With the default
    // threshold of 10, an offset of (6, 8) measures exactly 10 and begins the drag, while (6, 7)
    // measures about 9.2 and does not.
    if (!d.dragging && Distance(p, d.pressPosition) >= dragThreshold) {
        d.dragging = true;
        Execute<IBeginDragHandler>(engine_, drag, "OnBeginDrag",
                                   [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        GameObject* press = st.press.Get();
        if (press != drag) {
            // The drag belongs to another object (a scroll view under a button): the press ends.
            if (press)
                Execute<IPointerUpHandler>(engine_, press, "OnPointerUp",
                                           [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
            // Cleared so that HandleUp does not send this object a second OnPointerUp.
            st.press = {};
            d.pointerPress = nullptr;
        }
        // Stays off until the next press, so bringing the pointer back to where it started does
        // not restore the click.
        d.eligibleForClick = false;
    }
    // The move that begins a drag also delivers the first OnDrag.
    if (d.dragging)
        Execute<IDragHandler>(engine_, drag, "OnDrag", [&](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::HandleUp(PointerState& st, Vec2 p) {
    // A release without a press still tells where the pointer is, so it counts as a move.
    if (!st.pressed) {
        HandleMove(st, p);
        return;
    }
    // A release at a new point is first played as a move. A press and a distant release with
    // nothing between them thus still begin a drag, which ends below.
    if (!(p == st.data.position)) HandleMove(st, p);
    // Handlers run by that move may have destroyed objects, so the pointers are read again before
    // use.
    Refresh(st);
    PointerEventData& d = st.data;
    d.delta = {};
    GameObject* hit = d.pointerCurrentRaycast;

    if (GameObject* press = st.press.Get())
        Execute<IPointerUpHandler>(engine_, press, "OnPointerUp",
                                   [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    GameObject* clickNow = GetEventHandler<IPointerClickHandler>(hit);
    GameObject* click = st.click.Get();
    // Both searches must end at the same object. Pressing one child of a button and releasing over
    // another child still clicks, since both lead up to the button.
    if (click && click == clickNow && d.eligibleForClick)
        Execute<IPointerClickHandler>(engine_, click, "OnPointerClick",
                                      [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    // The drop target is told before the dragged object, so OnDrop runs while the drag has not yet
    // been ended.
    if (d.dragging) {
        if (GameObject* dropOn = GetEventHandler<IDropHandler>(hit))
            Execute<IDropHandler>(engine_, dropOn, "OnDrop", [&](IDropHandler& h) { h.OnDrop(d); });
        if (GameObject* drag = st.drag.Get())
            Execute<IEndDragHandler>(engine_, drag, "OnEndDrag",
                                     [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    }
    // Reset after the handlers, which can still read the press and drag objects during the
    // release. The current and enter handles are kept because hover outlives the press.
    st.pressed = false;
    st.press = st.click = st.drag = st.pressRaycast = {};
    d.pointerPress = d.pointerDrag = d.pointerPressRaycast = nullptr;
    d.dragging = false;
    d.eligibleForClick = false;
}

void EventSystem::HandleScroll(Vec2 p, float delta) {
    // Wheel events share one state under id -1, so they leave the press and drag of a pointer with
    // another id alone. Hover is not updated here, so scrolling sends no enter or exit.
    PointerState& st = StateOf(-1);
    Refresh(st);
    PointerEventData& d = st.data;
    d.delta = p - d.position;
    d.position = p;
    d.scrollDelta = {0, delta};
    GameObject* hit = Raycast(p);
    st.current = HandleOf(hit);
    d.pointerCurrentRaycast = hit;
    if (GameObject* target = GetEventHandler<IScrollHandler>(hit))
        Execute<IScrollHandler>(engine_, target, "OnScroll",
                                [&](IScrollHandler& h) { h.OnScroll(d); });
}

}  // namespace engine
