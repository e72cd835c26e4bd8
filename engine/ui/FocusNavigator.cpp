/*
 * Moves a keyboard focus over the UI and turns key presses into pointer presses on the focused
 * object. Each frame it works out which open scope is on top, gives a newly topmost scope its
 * starting focus, handles at most one move or submit key, and then repairs a focus that can no
 * longer be used. What can take focus is decided by geometry: an object counts when the centre of
 * its visible part would be hit by a pointer, unless the scope supplies its own targets. The hit
 * list is shared by several methods and has to be collected before TopHit or Accepts reads it.
 */
#include "engine/ui/FocusNavigator.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

namespace engine {

namespace {

// A scope opened this many frames ago without a reachable main action gives up waiting.
constexpr int kPendingFrames = 90;

// Cuts r in place, also when the result is false. {0, 0, 10, 10} cut to {6, 0, 10, 10} leaves {6,
// 0, 4, 10}; rectangles that merely touch leave a width or height of 0 and count as not
// overlapping.
bool Intersect(Rect& r, const Rect& with) {
    float x0 = std::max(r.xMin, with.xMin), y0 = std::max(r.yMin, with.yMin);
    float x1 = std::min(r.xMax(), with.xMax()), y1 = std::min(r.yMax(), with.yMax());
    r = {x0, y0, x1 - x0, y1 - y0};
    return r.width > 0 && r.height > 0;
}

// An object is inside itself. A null object or a null root gives false.
bool Inside(const GameObject* object, const GameObject* root) {
    for (const GameObject* g = object; g; g = g->parent())
        if (g == root) return true;
    return false;
}

// World y grows upwards. Right is the default case, and Move handles the Tab keys before it asks
// for a direction.
Vec2 Direction(KeyCode key) {
    switch (key) {
        case KeyCode::Up:
            return {0, 1};
        case KeyCode::Down:
            return {0, -1};
        case KeyCode::Left:
            return {-1, 0};
        default:
            return {1, 0};
    }
}

// Parents come before their children. An inactive object cuts off its whole subtree, while one
// that is not interactable is left out but its children are still visited.
void Walk(GameObject* object, std::vector<GameObject*>& out) {
    if (!object->activeSelf() || object->IsDestroyed()) return;
    if (auto* s = object->GetComponent<Selectable>())
        if (s->IsInteractable()) out.push_back(object);
    for (GameObject* child : object->children()) Walk(child, out);
}

// Reading order: rows from the top (centres within half the smaller height share a row), each
// row from the left.
template <class T, class PointOf, class HeightOf>
void SortReading(std::vector<T>& items, PointOf point, HeightOf height) {
    std::stable_sort(items.begin(), items.end(),
                     [&](const T& a, const T& b) { return point(a).y > point(b).y; });
    size_t start = 0;
    while (start < items.size()) {
        size_t end = start + 1;
        float y = point(items[start]).y, h = height(items[start]);
        while (end < items.size()) {
            // Each item is compared with the highest one of its row, not with its neighbour, so a
            // slowly falling staircase does not merge into one row. With heights of 40 the
            // tolerance is 20: centres at y 100 and 85 share a row, and one at 75 starts the next.
            float tolerance = 0.5f * std::min(h, height(items[end]));
            if (y - point(items[end]).y > tolerance) break;
            ++end;
        }
        std::stable_sort(items.begin() + long(start), items.begin() + long(end),
                         [&](const T& a, const T& b) { return point(a).x < point(b).x; });
        start = end;
    }
}

}  // namespace

FocusNavigator::FocusNavigator(Engine& engine) : engine_(engine) {}

void FocusNavigator::Register(Handle<FocusScope> scope) {
    scopes_.push_back(scope);
}

// The nearest scope wins, and the object's own scope counts. Whether that scope is open is not
// considered.
FocusScope* FocusNavigator::ScopeOf(const GameObject* object) {
    for (const GameObject* g = object; g; g = g->parent())
        if (auto* s = g->GetComponent<FocusScope>()) return s;
    return nullptr;
}

ScrollRect* FocusNavigator::ScrollOf(const GameObject* object) {
    // Starts at the parent, so a scroll view is not its own scroller. The object must also sit
    // under the content: a control placed beside the content would not move with it.
    for (const GameObject* g = object ? object->parent() : nullptr; g; g = g->parent())
        if (auto* s = g->GetComponent<ScrollRect>())
            if (s->isActiveAndEnabled() && s->content && Inside(object, s->content->gameObject))
                return s;
    return nullptr;
}

bool FocusNavigator::IsOpen(const FocusScope* scope) const {
    const GameObject* root = scope->gameObject;
    return scope->isActiveAndEnabled() && root->activeInHierarchy() &&
           CanvasGroup::EffectiveAlpha(root) > 0 && CanvasGroup::AllowsRaycasts(root) &&
           CanvasGroup::AllowsInteraction(root);
}

// The object's rectangle cut to every scroll view it sits in; its centre is where a tap lands.
bool FocusNavigator::VisiblePoint(const GameObject* object, Vec2& point) const {
    Rect r = object->transform.WorldBounds();
    // An empty rectangle has no point to tap. On every false return the caller's point is left
    // untouched.
    if (!(r.width > 0 && r.height > 0)) return false;
    for (const GameObject* g = object->parent(); g; g = g->parent()) {
        auto* s = g->GetComponent<ScrollRect>();
        if (!s || !s->content || !Inside(object, s->content->gameObject)) continue;
        const Transform* view = s->viewport ? s->viewport : &g->transform;
        // Cutting goes on outwards through nested scroll views. A button at y 0 to 100 in a view
        // showing y 60 to 300 is cut to 60 to 100, so the tap lands at y 80 instead of the hidden
        // centre at 50.
        if (!Intersect(r, view->WorldBounds())) return false;
    }
    point = r.Center();
    return true;
}

// Reads the hits_ of the latest collection, so callers collect first; testing many objects then
// costs a single walk of the UI.
GameObject* FocusNavigator::TopHit(Vec2 p) const {
    for (size_t i = hits_.size(); i-- > 0;) {
        const UiElement& e = hits_[i];
        const Affine& m = e.world;
        if (m.a * m.d - m.b * m.c == 0) continue;
        if (e.object->transform.rect().Contains(m.Inverse().Apply(p))) return e.object;
    }
    return nullptr;
}

bool FocusNavigator::Accepts(GameObject* object, Vec2& point) {
    if (!object || object->IsDestroyed() || !object->activeInHierarchy()) return false;
    if (!VisiblePoint(object, point)) return false;
    // A hit on a descendant counts as the object's own, so a label or icon on top of a button does
    // not block it.
    if (!Inside(TopHit(point), object)) return false;  // covered, or taking no pointer
    if (FocusScope* scope = ScopeOf(object))
        if (scope->filter && !scope->filter(object)) return false;
    return true;
}

void FocusNavigator::Collect(std::vector<Candidate>& out) {
    out.clear();
    if (engine_.input().covered()) return;
    walker_.Collect(engine_, UiWalker::Purpose::Raycast, hits_);
    FocusScope* top = TopScope();
    // Targets named by the scope skip the hit test and the filter; being active and having a
    // visible point is enough for them.
    if (top && top->targets) {
        std::vector<GameObject*> targets;
        top->targets(targets);
        for (GameObject* g : targets) {
            Vec2 p;
            if (g && !g->IsDestroyed() && g->activeInHierarchy() && VisiblePoint(g, p))
                out.push_back({g, p});
        }
    }
    // Reached without a target list, and also when none of the listed targets is usable, so a
    // scope cannot leave the keys with nothing while ordinary controls are reachable.
    if (out.empty()) {
        std::vector<GameObject*> all;
        SceneManager& scenes = engine_.scenes();
        if (Scene* active = scenes.GetActiveScene(); active && active->isLoaded())
            for (GameObject* root : active->roots()) Walk(root, all);
        if (Scene* persistent = scenes.persistentScene())
            for (GameObject* root : persistent->roots()) Walk(root, all);
        for (GameObject* g : all) {
            Vec2 p;
            if (Accepts(g, p)) out.push_back({g, p});
        }
    }
    SortReading(
        out, [](const Candidate& c) { return c.point; },
        [](const Candidate& c) { return c.object->transform.WorldBounds().height; });
}

std::vector<GameObject*> FocusNavigator::Candidates() {
    std::vector<Candidate> found;
    Collect(found);
    std::vector<GameObject*> out;
    out.reserve(found.size());
    for (const Candidate& c : found) out.push_back(c.object);
    return out;
}

// As Collect would decide for this one object, without going over all the others.
bool FocusNavigator::CanFocus(GameObject* object) {
    if (!object || object->IsDestroyed() || !object->activeInHierarchy()) return false;
    if (engine_.input().covered()) return false;
    Vec2 p;
    if (FocusScope* top = TopScope(); top && top->targets) {
        std::vector<GameObject*> targets;
        top->targets(targets);
        // An empty list falls through to the ordinary test, as in Collect.
        if (!targets.empty())
            return std::find(targets.begin(), targets.end(), object) != targets.end() &&
                   VisiblePoint(object, p);
    }
    auto* selectable = object->GetComponent<Selectable>();
    if (!selectable || !selectable->IsInteractable()) return false;
    // Accepts tests against hits_, which must reflect the UI as it is now.
    walker_.Collect(engine_, UiWalker::Purpose::Raycast, hits_);
    return Accepts(object, p);
}

FocusScope* FocusNavigator::TopScope() {
    // Handles of destroyed scopes are dropped here, so the list does not grow as scopes come and
    // go.
    scopes_.erase(std::remove_if(scopes_.begin(), scopes_.end(),
                                 [](const Handle<FocusScope>& h) { return !h.IsAlive(); }),
                  scopes_.end());
    TrackScopes();
    return top_.Get();
}

void FocusNavigator::TrackScopes() {
    std::vector<FocusScope*> open;
    for (const Handle<FocusScope>& h : scopes_)
        if (FocusScope* s = h.Get(); s && IsOpen(s)) open.push_back(s);
    // While the same scopes are open in the same order and the top one is alive, the stored top
    // stands and the UI is not walked again.
    if (open == open_ && (top_.IsAlive() || open.empty())) return;
    std::vector<FocusScope*> before = std::move(open_);
    open_ = open;

    // The open scope whose pointer-taking graphics are drawn last is on top.
    FocusScope* top = nullptr;
    if (open.size() == 1) {
        top = open[0];
    } else if (!open.empty()) {
        walker_.Collect(engine_, UiWalker::Purpose::Raycast, hits_);
        std::map<FocusScope*, size_t> last;
        for (size_t i = 0; i < hits_.size(); ++i) {
            FocusScope* s = ScopeOf(hits_[i].object);
            // Storing the index plus one leaves 0 to mean "draws nothing that takes the pointer".
            // Last hits at 4 and 9 become 5 and 10, and the second scope wins.
            if (s && std::find(open.begin(), open.end(), s) != open.end()) last[s] = i + 1;
        }
        size_t best = 0;
        // The starting choice is the open scope registered last; it stays when none of the open
        // scopes owns a hit.
        top = open.back();
        for (auto& [s, i] : last)
            if (i > best) best = i, top = s;
    }
    FocusScope* old = top_.Get();
    if (top == old) return;
    // Saved before top_ changes, so the covered scope can get this focus back. Focus lying in some
    // other scope is not recorded.
    if (old && focused() && ScopeOf(focused()) == old) old->lastFocus = focused_;
    top_ = top ? top->GetHandleAs(top) : Handle<FocusScope>{};
    if (!top) return;
    // A scope uncovered again gets back its focus; one that just opened starts on its main action.
    bool uncovered = std::find(before.begin(), before.end(), top) != before.end();
    // Focus is not set here but left to EarlyUpdate, which retries over several frames because the
    // scope's controls may not be reachable yet.
    pending_ = top_;
    pendingPreferred_ = uncovered ? top->lastFocus : Handle<GameObject>{};
    pendingFrames_ = kPendingFrames;
}

// Order is priority: the first listed action that can take focus now wins. The list is copied, so
// mainActionsFrom can change it without touching the scope's own.
GameObject* FocusNavigator::MainActionOf(FocusScope* scope) {
    if (!scope) return nullptr;
    std::vector<GameObject*> mains = scope->mainActions;
    if (scope->mainActionsFrom) scope->mainActionsFrom(mains);
    if (mains.empty()) return nullptr;
    std::vector<GameObject*> all = Candidates();
    for (GameObject* g : mains)
        if (std::find(all.begin(), all.end(), g) != all.end()) return g;
    return nullptr;
}

// The main action of the scope on top, else the first object in reading order (of that scope
// when it has any).
GameObject* FocusNavigator::Fallback() {
    FocusScope* top = TopScope();
    if (GameObject* main = MainActionOf(top)) return main;
    std::vector<GameObject*> all = Candidates();
    for (GameObject* g : all)
        if (top && Inside(g, top->gameObject)) return g;
    return all.empty() ? nullptr : all.front();
}

void FocusNavigator::SetFocus(GameObject* object) {
    // Focusing the same object again scrolls it into view but does not repeat onFocus.
    if (object == focused()) {
        if (object) EnsureVisible(object);
        return;
    }
    // Focus is stored before the callback runs, so onFocus already sees the new object as focused.
    // A null object clears the focus.
    focused_ = object && !object->IsDestroyed() ? object->GetHandle() : Handle<GameObject>{};
    valid_ = object != nullptr;
    if (!object) return;
    EnsureVisible(object);
    if (FocusScope* scope = ScopeOf(object)) {
        scope->lastFocus = focused_;
        if (scope->onFocus) scope->onFocus(object);
    }
}

void FocusNavigator::EnsureVisible(GameObject* object) {
    ScrollRect* scroll = ScrollOf(object);
    if (!scroll || !scroll->content->parent()) return;
    const Transform* view = scroll->viewport ? scroll->viewport : scroll->transform();
    Rect v = view->WorldBounds(), o = object->transform.WorldBounds();
    Vec2 world{0, 0};
    if (scroll->vertical) {
        // An object above the view, or too tall for it, is aligned by its top edge; one below is
        // aligned by its bottom edge. With a view at y 0 to 300 and an object at -40 to 20, the
        // shift is 0 - (-40) = 40 upwards.
        if (o.height >= v.height || o.yMax() > v.yMax())
            world.y = v.yMax() - o.yMax();
        else if (o.yMin < v.yMin)
            world.y = v.yMin - o.yMin;
    }
    if (scroll->horizontal) {
        // Sideways the left edge has priority, so an object wider than the view shows its
        // beginning.
        if (o.width >= v.width || o.xMin < v.xMin)
            world.x = v.xMin - o.xMin;
        else if (o.xMax() > v.xMax())
            world.x = v.xMax() - o.xMax();
    }
    if (world.x == 0 && world.y == 0) return;
    const Transform* parent = scroll->content->parent();
    // Subtracting the transformed origin removes the parent's position and leaves a pure offset.
    // Under a parent scaled by 2, a world shift of 40 becomes 20.
    Vec2 delta = parent->InverseTransformPoint(world) - parent->InverseTransformPoint({0, 0});
    scroll->MoveContent(delta);
}

void FocusNavigator::Press(GameObject* object) {
    Vec2 p;
    if (!object || !VisiblePoint(object, p)) return;
    // Down and up share one point, so no drag can begin between them and the release counts as a
    // click. Dispatching at once means the handlers have run when Press returns, which Submit
    // relies on; events queued earlier go out first.
    auto& events = engine_.Get<EventSystem>();
    events.PointerDown(p, EventSystem::kKeyPointerId);
    events.PointerUp(p, EventSystem::kKeyPointerId);
    events.Dispatch();
}

// The nearest candidate that way. Only those whose centres lie within a cone that way count (a
// neighbour a few units higher is not "up"); the gap between facing edges decides, with the
// sideways gap between the two rectangles counted double, so a row below that overlaps in x
// beats a button straight under it further away. One that reaches back past the current edge
// (a wide button below and to the side) counts that overlap as distance: it is not "that way"
// as much as a neighbour beside.
const FocusNavigator::Candidate* FocusNavigator::Nearest(const std::vector<Candidate>& all,
                                                         const GameObject* current,
                                                         const Rect& from, Vec2 dir) {
    const Vec2 centre = from.Center();
    const Candidate* best = nullptr;
    float bestScore = 0;
    for (const Candidate& c : all) {
        if (c.object == current) continue;
        const Rect to = c.object->transform.WorldBounds();
        const Vec2 d = to.Center() - centre;
        const float along = d.x * dir.x + d.y * dir.y;
        const float across = std::fabs(d.x * dir.y - d.y * dir.x);
        // The sideways offset may be at most twice the forward one. Going right, an offset of (30,
        // 10) passes since 60 >= 10, while (10, 30) fails since 20 < 30.
        if (along <= 1.f || 2.f * along < across) continue;
        float gap, side;
        if (dir.x != 0) {
            gap = dir.x > 0 ? to.xMin - from.xMax() : from.xMin - to.xMax();
            side = std::max({0.f, to.yMin - from.yMax(), from.yMin - to.yMax()});
        } else {
            gap = dir.y > 0 ? to.yMin - from.yMax() : from.yMin - to.yMax();
            side = std::max({0.f, to.xMin - from.xMax(), from.xMin - to.xMax()});
        }
        // Going right from x 0 to 100, y 0 to 40: a box at x 120 to 220 in the same row scores its
        // gap, 20. A box at x 110 to 210, y 50 to 90 has gap 10, side 10 and across 50, so it
        // scores 10 + 20 + 5 = 35 and loses.
        const float score = std::fabs(gap) + 2.f * side + 0.1f * across;
        // The strict comparison keeps the earlier candidate in reading order on a tie.
        if (!best || score < bestScore) best = &c, bestScore = score;
    }
    return best;
}

void FocusNavigator::Move(KeyCode key) {
    std::vector<Candidate> all;
    Collect(all);
    GameObject* current = focused();
    auto at = std::find_if(all.begin(), all.end(),
                           [&](const Candidate& c) { return c.object == current; });
    // Focus is empty or can no longer be used, so there is nothing to move from and the key picks
    // a starting object instead.
    if (at == all.end()) {
        SetFocus(Fallback());
        return;
    }
    if (key == KeyCode::Tab || key == KeyCode::ShiftTab) {
        long n = long(all.size()), i = long(at - all.begin());
        // Wraps at both ends. Adding n keeps the value from going negative: with 4 objects, going
        // back from 0 gives (0 + 4 - 1) % 4 = 3.
        i = key == KeyCode::Tab ? (i + 1) % n : (i + n - 1) % n;
        SetFocus(all[size_t(i)].object);
        return;
    }
    const Vec2 dir = Direction(key);
    const Rect from = current->transform.WorldBounds();
    const Candidate* best = Nearest(all, current, from, dir);
    if (best) {
        SetFocus(best->object);
        return;
    }
    // Nothing further that way: a scroll view brings in its next row or column and tries again.
    ScrollRect* scroll = ScrollOf(current);
    if (!scroll) return;
    Rect o = current->transform.WorldBounds();
    Vec2 world{dir.x * o.width, dir.y * o.height};
    const Transform* parent = scroll->content->parent();
    if (!parent) return;
    const Vec3 before = scroll->content->localPosition;
    // The content moves against the key. Down on a row 50 high gives world (0, -50) and, with no
    // scaling, a delta of +50, which lifts the content and uncovers what is below.
    Vec2 delta = parent->InverseTransformPoint({0, 0}) - parent->InverseTransformPoint(world);
    scroll->MoveContent(delta);
    // Content that did not move has nothing more to show that way, so focus stays.
    if (scroll->content->localPosition == before) return;
    // Scrolling shifted the rectangles and changed which objects are visible, so both the
    // candidates and the starting rectangle are taken anew.
    Collect(all);
    best = Nearest(all, current, current->transform.WorldBounds(), dir);
    if (best) SetFocus(best->object);
}

void FocusNavigator::Submit(KeyCode key) {
    GameObject* current = focused();
    // The first submit without a usable focus just chooses one; nothing is pressed until the next
    // key.
    if (!CanFocus(current)) {
        SetFocus(Fallback());
        return;
    }
    FocusScope* scope = ScopeOf(current);
    // Click handlers may destroy the object, so it is looked up again through the handle before
    // afterPress gets it.
    Handle<GameObject> keep = current->GetHandle();
    // A true result means the scope dealt with the key itself, which skips both the press and
    // afterPress.
    if (scope && scope->onSubmit && scope->onSubmit(current, key)) return;
    Press(current);
    GameObject* pressed = keep.Get();
    if (pressed && scope && scope->afterPress) scope->afterPress(pressed);
}

void FocusNavigator::Cancel() {
    FocusScope* top = TopScope();
    if (!top) return;
    // The scope's own callback goes first, then the first cancel action that can take focus. The
    // cancel is taken from the input only when one of them handled it, so otherwise it remains for
    // others.
    if (top->onCancel && top->onCancel()) {
        engine_.input().TakeCancel();
        return;
    }
    if (top->cancelActions.empty()) return;
    std::vector<GameObject*> all = Candidates();
    for (GameObject* g : top->cancelActions)
        if (std::find(all.begin(), all.end(), g) != all.end()) {
            Press(g);
            engine_.input().TakeCancel();
            return;
        }
}

void FocusNavigator::EarlyUpdate() {
    auto& events = engine_.Get<EventSystem>();
    // Pointer use hides the ring but leaves the focus itself, so the next key can show it again at
    // the same place.
    if (events.pointerActivity() != seenPointer_) {
        seenPointer_ = events.pointerActivity();
        ring_ = false;
    }
    TrackScopes();
    if (FocusScope* waiting = pending_.Get()) {
        GameObject* want = pendingPreferred_.Get();
        // The remembered focus of an uncovered scope is preferred. For a newly opened scope it is
        // empty, CanFocus refuses it and the main action is tried.
        GameObject* to = CanFocus(want) ? want : MainActionOf(waiting);
        if (to) {
            SetFocus(to);
            pending_ = {};
        } else if (--pendingFrames_ <= 0 || !IsOpen(waiting)) {
            pending_ = {};
        }
    } else {
        pending_ = {};
    }

    Input& in = engine_.input();
    static constexpr KeyCode kMoves[] = {KeyCode::Tab,  KeyCode::ShiftTab, KeyCode::Up,
                                         KeyCode::Down, KeyCode::Left,     KeyCode::Right};
    // One move key is handled per frame; when several go down together, the earlier one in kMoves
    // wins.
    for (KeyCode k : kMoves) {
        if (!in.GetKeyDown(k)) continue;
        // A key from the user overrides the starting focus still being waited for, which would
        // otherwise pull focus away later.
        pending_ = {};
        // The first key shows where focus is before it moves anything.
        if (!ring_ && CanFocus(focused())) {
            ring_ = valid_ = true;
            EnsureVisible(focused());
            return;
        }
        ring_ = true;
        Move(k);
        return;
    }
    for (KeyCode k : {KeyCode::Return, KeyCode::Space}) {
        if (!in.GetKeyDown(k)) continue;
        pending_ = {};
        ring_ = true;
        Submit(k);
        return;
    }
    if (in.GetKeyDown(KeyCode::Cancel)) Cancel();
    if (!ring_) return;
    // While keys drive, a focused object that went away (hidden, covered) hands focus on; with
    // nothing to take it, focus stays where it was and comes back with it.
    FocusScope* top = TopScope();
    if (top && top->refocus && top->refocus())
        if (GameObject* main = MainActionOf(top)) SetFocus(main);
    valid_ = CanFocus(focused());
    // While a scope still waits for its starting focus, no substitute is chosen, so focus does not
    // jump twice.
    if (!valid_ && !pending_.IsAlive())
        if (GameObject* next = Fallback()) {
            SetFocus(next);
            valid_ = true;
        }
}

void FocusNavigator::AppendRing(std::vector<DrawCommand>& commands) const {
    GameObject* object = focused();
    if (!ringVisible() || !object->activeInHierarchy()) return;
    Rect r = object->transform.WorldBounds();
    if (!(r.width > 0 && r.height > 0)) return;
    // A dark band outside a bright one, so the ring shows on light and dark art alike.
    auto frame = [&](float gap, float width, Color color) {
        // The gap lies between the object and the inner edge of the band. A gap of 10 and a width
        // of 3 around x 0 to 100 give an outer edge from -13 to 113, so the outer width is 126.
        Rect outer{r.xMin - gap - width, r.yMin - gap - width, r.width + 2 * (gap + width),
                   r.height + 2 * (gap + width)};
        // The left and right sides are shortened by the band width at both ends, so the corners
        // are not drawn twice, which would show in the translucent colour.
        Rect sides[4] = {
            {outer.xMin, outer.yMin, outer.width, width},
            {outer.xMin, outer.yMax() - width, outer.width, width},
            {outer.xMin, outer.yMin + width, width, outer.height - 2 * width},
            {outer.xMax() - width, outer.yMin + width, width, outer.height - 2 * width}};
        for (const Rect& s : sides) {
            DrawCommand& c = commands.emplace_back();
            c.kind = DrawCommand::Kind::Image;
            c.object = object;
            // 1 << 20 is 1048576, far above ordinary canvas orders, and marks the ring as on top
            // of them.
            c.sortingOrder = 1 << 20;
            c.color = color;
            // The rectangle is already in world units, so the transform is the identity.
            c.transform = Affine{};
            c.rect = s;
            c.corners[0] = {s.xMin, s.yMin};
            c.corners[1] = {s.xMax(), s.yMin};
            c.corners[2] = {s.xMax(), s.yMax()};
            c.corners[3] = {s.xMin, s.yMax()};
        }
    };
    // The three bands touch without overlapping: this one begins where the bright band ends, and
    // the last one ends where the bright band begins.
    frame(kRingGap + kRingWidth, 3.f, Color{0.05f, 0.05f, 0.1f, 0.9f});
    frame(kRingGap, kRingWidth, Color{1.f, 0.85f, 0.1f, 1.f});
    frame(kRingGap - 3.f, 3.f, Color{0.05f, 0.05f, 0.1f, 0.9f});
}

}  // namespace engine
