#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Subsystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiWalker.h"

namespace engine {

class Engine;
class GameObject;

// Routes pointer input to the UI. The backend and the automation runner report pointer
// actions in canvas units; they are queued and dispatched at the start of the next frame
// (EarlyUpdate), or at once with Dispatch(). Each event goes to the topmost graphic under the
// point (see Raycast), then up the hierarchy to the first object with an active, enabled
// component implementing the event's interface; every such component on that object is called.
//
// Per pointer: down -> IPointerDownHandler (the press), moving farther than dragThreshold from
// the press with a drag handler found at the press -> IBeginDragHandler then IDragHandler on
// each move (if the press went to another object, that object gets its pointer up at once and no
// click follows), up -> IPointerUpHandler, IPointerClickHandler when released over the object
// that would have taken the click at the press and no drag began, then IDropHandler under the
// point and IEndDragHandler. Enter and exit follow the object under the pointer.
class EventSystem : public Subsystem {
public:
    explicit EventSystem(Engine& engine);

    void PointerDown(Vec2 canvasPoint, int pointerId = 0,
                     PointerButton button = PointerButton::Left);
    void PointerMove(Vec2 canvasPoint, int pointerId = 0);
    void PointerUp(Vec2 canvasPoint, int pointerId = 0);
    // One wheel movement at the point; delta > 0 scrolls towards the top.
    void Scroll(Vec2 canvasPoint, float delta);

    // Dispatches the queued events now, in order. Events queued by handlers wait for the next
    // dispatch.
    void Dispatch();
    void EarlyUpdate() override { Dispatch(); }
    int queuedCount() const { return int(queue_.size()); }

    // The object of the topmost graphic that takes the pointer at the point, or nullptr: by
    // canvas sorting order, then hierarchy order; inactive objects, disabled graphics, graphics
    // without raycastTarget and subtrees under a group with blocksRaycasts off are skipped.
    // Rectangles include their left and bottom edges and exclude the right and top ones.
    GameObject* Raycast(Vec2 canvasPoint);
    // Whether the object can be used: active, its selectable (if any) interactable and no
    // canvas group above it turning interaction off.
    bool IsInteractable(const GameObject* object) const;
    bool IsPointerDown(int pointerId = 0) const;

    // The first object from `from` up with an active, enabled component implementing I.
    template <class I>
    static GameObject* GetEventHandler(GameObject* from) {
        for (GameObject* g = from; g && !g->IsDestroyed(); g = g->parent())
            for (const auto& c : g->components())
                if (c->isActiveAndEnabled() && dynamic_cast<I*>(c.get())) return g;
        return nullptr;
    }

    // Distance in canvas units the pointer must move while pressed before a drag begins.
    float dragThreshold = 10.f;

private:
    enum class Kind { Down, Move, Up, Scroll };
    struct Queued {
        Kind kind;
        Vec2 point;
        int pointerId;
        PointerButton button;
        float delta;
    };
    struct PointerState {
        int id = 0;
        bool pressed = false;
        PointerEventData data;
        Handle<GameObject> press, drag, click, enter, current, pressRaycast;
    };

    PointerState& StateOf(int pointerId);
    void Refresh(PointerState& st);
    void HandleDown(PointerState& st, Vec2 p, PointerButton button);
    void HandleMove(PointerState& st, Vec2 p);
    void HandleUp(PointerState& st, Vec2 p);
    void HandleScroll(Vec2 p, float delta);
    void UpdateHover(PointerState& st, GameObject* hit);
    static Handle<GameObject> HandleOf(GameObject* object);

    Engine& engine_;
    std::vector<Queued> queue_;
    std::vector<Queued> processing_;
    std::vector<PointerState> pointers_;
    std::vector<UiElement> hits_;
    UiWalker walker_;
};

}  // namespace engine
