/*
 * Runs the scene objects frame by frame: Step drives starts, updates, routines and delayed calls,
 * then removes what was destroyed. Hooks may create or destroy objects while lists are being
 * walked, so the frame loops go by index up to a size taken beforehand, removed components leave
 * null holes, and destroyed objects stay in memory until the outermost removal batch ends. The
 * flags awoken_, started_ and enabledCalled_ on a component keep its hooks from running twice.
 */
#include "engine/core/Engine.h"

#include <algorithm>

namespace engine {

namespace {
Engine* g_current = nullptr;
}

// One started routine. It owns the root's coroutine frame, so code that destroys the frame early
// must also clear root, or the destructor would destroy it a second time.
struct Engine::RoutineState {
    uint64_t id = 0;
    const Component* owner = nullptr;
    Routine::Handle root;
    bool running = false;
    bool finished = false;
    bool stopRequested = false;
    ~RoutineState() {
        if (root) root.destroy();
    }
};

Engine::Engine() : scenes_(std::make_unique<SceneManager>(*this)) {
    previous_ = g_current;
    g_current = this;
}

Engine::~Engine() {
    tearingDown_ = true;
    // Routine frames go first: they may hold pointers into components but run no code when
    // destroyed. Then every object, with its hooks, while the subsystems still exist.
    routines_.clear();
    timers_.clear();
    std::vector<GameObject*> roots;
    for (auto& o : objects_)
        if (!o->parent_ && !o->destroyed_) roots.push_back(o.get());
    BeginRemovals();
    for (GameObject* r : roots)
        if (!r->destroyed_) DestroyNow(r);
    EndRemovals();
    objects_.clear();
    components_.clear();
    scenes_->Clear();
    subsystems_.clear();
    singletons_.clear();
    if (g_current == this) g_current = previous_;
}

Engine* Engine::Current() {
    return g_current;
}

// Runs one hook and turns an exception into a log line such as "Exception in Door.Start: bad
// index", so a failing component does not stop the loop that called it. c may be null; otherwise
// it must outlive the call, since its class name is read after the hook has thrown.
void Engine::CallSafely(const char* hook, Component* c, const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& ex) {
        log_.Error(std::string("Exception in ") + (c ? c->ClassName() : std::string("?")) + "." +
                   hook + ": " + ex.what());
    } catch (...) {
        log_.Error(std::string("Exception in ") + (c ? c->ClassName() : std::string("?")) + "." +
                   hook);
    }
}

GameObject* Engine::AdoptObject(std::unique_ptr<GameObject> object) {
    GameObject* raw = object.get();
    objects_.push_back(std::move(object));
    return raw;
}

void Engine::RegisterComponent(Component* c) {
    startsPending_ = true;
    c->slot_ = components_.size();
    components_.push_back(c);
}

// Leaves a hole instead of erasing, because a loop may be standing at a later index. A second call
// does nothing: slot_ is then SIZE_MAX and fails the range test.
void Engine::UnlistComponent(Component* c) {
    if (c->slot_ < components_.size() && components_[c->slot_] == c) {
        components_[c->slot_] = nullptr;
        componentsDirty_ = true;
    }
    c->slot_ = SIZE_MAX;
}

void Engine::CompactComponents() {
    // Only between frames' loops: the update loops walk this list by index.
    if (!componentsDirty_) return;
    size_t out = 0;
    // Packs the list in place, which works because out never passes the position being read: [a,
    // null, b] becomes [a, b], and b's slot changes from 2 to 1.
    for (Component* c : components_) {
        if (!c) continue;
        c->slot_ = out;
        components_[out++] = c;
    }
    components_.resize(out);
    componentsDirty_ = false;
}

// Closes one removal batch. Batches nest, as when FlushDestroyed runs DestroyNow, and only the
// outermost close sweeps the lists and frees the objects. Each list is thus swept in one pass,
// however many of its entries went.
void Engine::EndRemovals() {
    if (--removalDepth_ > 0) return;
    auto gone = [](const GameObject* g) { return g->destroyed_; };
    for (GameObject* p : dirtyParents_) {
        if (p->destroyed_ || !p->childrenDirty_) continue;  // a destroyed parent goes whole
        auto& ch = p->children_;
        ch.erase(std::remove_if(ch.begin(), ch.end(), gone), ch.end());
        p->childrenDirty_ = false;
    }
    dirtyParents_.clear();
    for (Scene* sc : dirtyScenes_) {
        if (!sc->rootsDirty_) continue;
        auto& roots = sc->roots_;
        roots.erase(std::remove_if(roots.begin(), roots.end(), gone), roots.end());
        sc->rootsDirty_ = false;
    }
    dirtyScenes_.clear();
    if (!objectsDirty_ || tearingDown_) return;
    objectsDirty_ = false;
    // Free the memory now: nothing refers to these objects any more but handles.
    objects_.erase(
        std::remove_if(objects_.begin(), objects_.end(),
                       [](const std::unique_ptr<GameObject>& o) { return o->destroyed_; }),
        objects_.end());
}

GameObject* Engine::CreateObject(std::string name) {
    Scene* s = scenes_->GetActiveScene();
    if (!s) s = scenes_->persistentScene();
    return s->CreateObject(std::move(name));
}

bool Engine::IsFindable(const Component* c) const {
    if (c->IsDestroyed() || !c->gameObject || !c->gameObject->activeInHierarchy()) return false;
    Scene* s = c->gameObject->scene();
    return s && s->isLoaded();
}

// awoken_ is set before the hook, so a nested activation does not wake the component again. The
// conditions are tested after Awake because that hook may destroy, disable or deactivate its
// component, or may already have caused OnEnable through SetEnabled.
void Engine::AwakeComponent(Component* c) {
    if (c->awoken_ || c->IsDestroyed()) return;
    c->awoken_ = true;
    startsPending_ = true;
    CallSafely("Awake", c, [c] { c->Awake(); });
    if (!c->IsDestroyed() && c->enabled_ && !c->enabledCalled_ &&
        c->gameObject->activeInHierarchy()) {
        c->enabledCalled_ = true;
        CallSafely("OnEnable", c, [c] { c->OnEnable(); });
    }
}

void Engine::CollectTree(GameObject* root, std::vector<GameObject*>& out) {
    out.push_back(root);
    // Children already destroyed but not yet swept from the list are gone for good.
    for (GameObject* ch : root->children_)
        if (!ch->destroyed_) CollectTree(ch, out);
}

// Takes a snapshot of the subtree in a reused list, one per nesting level, because a hook may
// activate another tree while the outer list is still being walked. The lists sit behind pointers,
// so the outer reference survives growth of treeLists_. Every call must be matched by a
// ReleaseTreeList.
std::vector<GameObject*>& Engine::AcquireTreeList(GameObject* root) {
    if (treeListDepth_ == treeLists_.size())
        treeLists_.push_back(std::make_unique<std::vector<GameObject*>>());
    std::vector<GameObject*>& tree = *treeLists_[treeListDepth_++];
    tree.clear();
    CollectTree(root, tree);
    return tree;
}

void Engine::ActivateTree(GameObject* root) {
    startsPending_ = true;
    Scene* s = root->scene();
    if (!s || !s->isLoaded()) return;
    std::vector<GameObject*>& tree = AcquireTreeList(root);
    for (GameObject* g : tree) {
        if (g->IsDestroyed() || !g->activeInHierarchy()) continue;
        // Goes by index and reads the size again each round, since hooks may add components to
        // this very object; those are visited too.
        for (size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            if (c->IsDestroyed()) continue;
            if (!c->awoken_) {
                AwakeComponent(c);
            } else if (c->enabled_ && !c->enabledCalled_ && g->activeInHierarchy()) {
                c->enabledCalled_ = true;
                CallSafely("OnEnable", c, [c] { c->OnEnable(); });
            }
        }
    }
    ReleaseTreeList();
}

// Needs no test for activity: enabledCalled_ alone tells which components had OnEnable and are
// owed OnDisable. It is cleared before the hook, so a nested call does not send OnDisable twice.
void Engine::DeactivateTree(GameObject* root) {
    std::vector<GameObject*>& tree = AcquireTreeList(root);
    for (GameObject* g : tree) {
        for (size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            // Routines end with their object's activity, as they would on the phone engine.
            StopRoutinesOf(c);
            if (c->enabledCalled_) {
                c->enabledCalled_ = false;
                CallSafely("OnDisable", c, [c] { c->OnDisable(); });
            }
        }
    }
    ReleaseTreeList();
}

// Only marks the subtree and queues its root; the hooks run later, in FlushDestroyed. The marks
// cover the descendants at once, so a later Destroy on one of them returns without queuing it.
void Engine::Destroy(GameObject* object) {
    if (!object || object->IsDestroyed()) return;
    std::vector<GameObject*> tree;
    CollectTree(object, tree);
    for (GameObject* g : tree) g->destroyPending_ = true;
    destroyQueue_.push_back(object);
}

void Engine::Destroy(Component* component) {
    if (!component || component->IsDestroyed()) return;
    component->destroyPending_ = true;
    componentDestroyQueue_.push_back(component);
}

// Ends a subtree in three passes: OnDisable throughout, then OnDestroy, then removal from the
// lists. No component therefore gets OnDestroy while another in the tree still waits for its
// OnDisable. Whether the tree was active is read first, before hooks can change it.
void Engine::DestroyNow(GameObject* object) {
    if (object->destroyed_) return;
    std::vector<GameObject*> tree;
    CollectTree(object, tree);
    bool wasActive = object->activeInHierarchy();
    for (GameObject* g : tree) g->destroyPending_ = true;
    for (GameObject* g : tree) {
        for (auto& cu : g->components_) {
            Component* c = cu.get();
            StopRoutinesOf(c);
            CancelDelayedCallsOf(c);
            if (c->enabledCalled_ && wasActive) {
                c->enabledCalled_ = false;
                CallSafely("OnDisable", c, [c] { c->OnDisable(); });
            }
        }
    }
    for (GameObject* g : tree)
        for (auto& cu : g->components_) {
            Component* c = cu.get();
            if (c->awoken_ && !c->destroyed_) CallSafely("OnDestroy", c, [c] { c->OnDestroy(); });
            c->destroyed_ = true;
            c->life_.reset();
            // Done a second time because the OnDisable and OnDestroy hooks may have started
            // routines or delayed calls since the first pass.
            StopRoutinesOf(c);
            CancelDelayedCallsOf(c);
        }
    BeginRemovals();
    for (GameObject* g : tree) {
        g->destroyed_ = true;
        g->life_.reset();
        for (auto& cu : g->components_) UnlistComponent(cu.get());
    }
    // Detach the subtree's root from its parent or scene: marked now, swept when the batch ends.
    if (GameObject* p = object->parent_) {
        if (!p->childrenDirty_) {
            p->childrenDirty_ = true;
            dirtyParents_.push_back(p);
        }
        object->parent_ = nullptr;
    } else if (Scene* sc = object->scene_) {
        if (!sc->rootsDirty_) {
            sc->rootsDirty_ = true;
            dirtyScenes_.push_back(sc);
        }
    }
    objectsDirty_ = true;
    EndRemovals();
}

void Engine::FlushDestroyed() {
    // Hooks may destroy more; keep going until nothing is queued.
    BeginRemovals();
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        // The queue is moved out first, so components destroyed by these hooks go into a fresh
        // queue for the next round instead of changing the list being walked.
        auto comps = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (Component* c : comps) {
            if (c->destroyed_) continue;
            StopRoutinesOf(c);
            CancelDelayedCallsOf(c);
            if (c->enabledCalled_) {
                c->enabledCalled_ = false;
                CallSafely("OnDisable", c, [c] { c->OnDisable(); });
            }
            if (c->awoken_) CallSafely("OnDestroy", c, [c] { c->OnDestroy(); });
            c->destroyed_ = true;
            c->life_.reset();
            // Must come before the erase below, which frees the component and would leave a
            // dangling pointer in the engine's list.
            UnlistComponent(c);
            auto& list = c->gameObject->components_;
            list.erase(
                std::remove_if(list.begin(), list.end(),
                               [c](const std::unique_ptr<Component>& p) { return p.get() == c; }),
                list.end());
        }
        auto objs = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (GameObject* g : objs) DestroyNow(g);
    }
    EndRemovals();
    CompactComponents();
}

void Engine::RunStarts() {
    // Only a component awoken, enabled or activated since the last pass can start now.
    if (!startsPending_) return;
    // Cleared before the loop, so a Start hook that activates another object sets it again for the
    // next pass.
    startsPending_ = false;
    size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (!c || !c->awoken_ || c->started_ || !c->enabled_ || c->IsDestroyed()) continue;
        if (!c->gameObject->activeInHierarchy()) continue;
        c->started_ = true;
        CallSafely("Start", c, [c] { c->Start(); });
    }
}

// Components registered during the pass lie beyond n and wait for the next one. The started_ test
// keeps Update from running before Start, so a component created in an Update hook gets its first
// Update in a later frame.
void Engine::RunUpdates(bool late) {
    size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (!c || !(late ? c->lateUpdates_ : c->updates_)) continue;
        if (!c->started_ || !c->enabled_ || c->IsDestroyed()) continue;
        if (!c->gameObject->activeInHierarchy()) continue;
        if (late)
            CallSafely("LateUpdate", c, [c] { c->LateUpdate(); });
        else
            CallSafely("Update", c, [c] { c->Update(); });
    }
}

// Does nothing while paused: time stands still and queued destructions wait. The order matters:
// routines and delayed calls run after this frame's Update hooks, LateUpdate sees the results of
// both, and removal comes last, when the loops no longer hold indexes into the component list.
void Engine::Step(Ticks realDelta) {
    if (paused_) return;
    inFrame_ = true;
    time_.Advance(realDelta);
    input_.BeginFrame();
    for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->EarlyUpdate();
    RunStarts();
    RunUpdates(false);
    for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->Update();
    RunRoutines();
    RunTimers();
    RunUpdates(true);
    for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->LateUpdate();
    scenes_->Process();
    FlushDestroyed();
    for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->EndOfFrame();
    inFrame_ = false;
}

void Engine::SendApplicationPause(bool paused) {
    paused_ = paused;
    size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (!c || !c->awoken_ || c->IsDestroyed() || !c->gameObject->activeInHierarchy()) continue;
        CallSafely("OnApplicationPause", c, [c, paused] { c->OnApplicationPause(paused); });
    }
}

// Unlike the pause message, this one also reaches components on inactive objects, provided they
// were awoken.
void Engine::SendApplicationQuit() {
    quitRequested_ = true;
    size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (!c || !c->awoken_ || c->IsDestroyed()) continue;
        CallSafely("OnApplicationQuit", c, [c] { c->OnApplicationQuit(); });
    }
}

// Resolves a path such as "Menu/List/Item". The first name is compared with every object, not just
// scene roots, and if one match leads nowhere the next is tried. On failure, reached gets the
// longest part that resolved: "Menu/List" when only Item is lacking, or an empty string when there
// is no Menu.
GameObject* Engine::FindObject(std::string_view path, std::string* reached) const {
    if (reached) reached->clear();
    if (path.empty()) return nullptr;
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    size_t deepest = 0;  // length of the longest prefix that resolved
    for (auto& o : objects_) {
        if (o->IsDestroyed() || o->name != first) continue;
        Scene* s = o->scene();
        if (!s || !s->isLoaded()) continue;
        GameObject* g = o.get();
        size_t end = slash;  // where the resolved prefix ends
        while (g && end != std::string_view::npos) {
            size_t from = end + 1;
            size_t to = path.find('/', from);
            std::string_view name =
                path.substr(from, to == std::string_view::npos ? to : to - from);
            GameObject* next = g->FindDescendant(name);
            if (!next) break;
            g = next;
            end = to;
        }
        if (end == std::string_view::npos) return g;
        deepest = std::max(deepest, end);
    }
    if (reached) *reached = std::string(path.substr(0, deepest));
    return nullptr;
}

// ---- routines ----

namespace {
// Follows the chain of nested routines to the one that has to be resumed. A finished child ends
// the walk, which makes its parent the next to run.
Routine::Handle Deepest(Routine::Handle h) {
    while (h.promise().wait.kind == RoutineWait::Kind::Child && h.promise().child &&
           !h.promise().child.done())
        h = h.promise().child;
    return h;
}
}  // namespace

RoutineHandle Engine::StartRoutine(Component* owner, Routine routine) {
    if (!routine.valid()) return {};
    if (owner && (owner->IsDestroyed() || !owner->gameObject->activeInHierarchy())) {
        log_.Warning("A routine can not start on the inactive object '" +
                     (owner->gameObject ? owner->gameObject->name : std::string()) + "'");
        return {};
    }
    if (owner) owner->scheduled_ = true;
    auto st = std::make_unique<RoutineState>();
    st->id = ++nextRoutineId_;
    st->owner = owner;
    st->root = routine.Release();
    RoutineState& ref = *st;
    routines_.push_back(std::move(st));
    // Runs the routine up to its first wait, so the returned handle may name one that has already
    // finished. ref stays valid if the routine starts others, since the list holds pointers to the
    // states.
    ResumeRoutine(ref);
    return RoutineHandle{ref.id};
}

// Drives one routine until it waits, ends or fails. Suppose the root waits for a child that waits
// 2 seconds: the root's Child wait sends the loop round, the child runs, and its deadline is set.
// When the child later finishes, the loop goes round again and the root continues. An exception in
// a nested routine ends the whole chain without reaching the parent.
void Engine::ResumeRoutine(RoutineState& s) {
    s.running = true;
    for (;;) {
        Routine::Handle top = Deepest(s.root);
        top.promise().wait = RoutineWait{};
        top.resume();
        if (top.promise().error) {
            try {
                std::rethrow_exception(top.promise().error);
            } catch (const std::exception& ex) {
                log_.Error(std::string("Exception in routine: ") + ex.what());
            } catch (...) {
                log_.Error("Exception in routine");
            }
            s.finished = true;
            break;
        }
        if (s.stopRequested) break;
        if (top.done()) {
            if (top == s.root) {
                s.finished = true;
                break;
            }
            continue;  // the parent goes on in the same frame
        }
        RoutineWait& w = top.promise().wait;
        if (w.kind == RoutineWait::Kind::Child) continue;  // a nested routine starts at once
        // Records the frame of the wait, so RunRoutines does not resume the routine again in the
        // frame that suspended it.
        w.frame = time_.frameCount();
        if (w.kind == RoutineWait::Kind::GameTime)
            w.deadline = time_.gameTicks() + SecondsToTicks(w.seconds);
        if (w.kind == RoutineWait::Kind::RealTime)
            w.deadline = time_.realTicks() + SecondsToTicks(w.seconds);
        break;
    }
    s.running = false;
    if (s.stopRequested || s.finished) {
        s.finished = true;
        if (s.root) s.root.destroy();
        s.root = {};
    }
}

void Engine::RunRoutines() {
    size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineState& s = *routines_[i];
        if (s.finished || s.stopRequested || !s.root) continue;
        RoutineWait& w = Deepest(s.root).promise().wait;
        if (w.frame >= time_.frameCount()) continue;
        bool ready = false;
        switch (w.kind) {
            case RoutineWait::Kind::NextFrame:
                ready = true;
                break;
            case RoutineWait::Kind::GameTime:
                ready = time_.gameTicks() >= w.deadline;
                break;
            case RoutineWait::Kind::RealTime:
                ready = time_.realTicks() >= w.deadline;
                break;
            case RoutineWait::Kind::Condition:
                try {
                    ready = !w.condition || w.condition();
                } catch (const std::exception& ex) {
                    log_.Error(std::string("Exception in routine condition: ") + ex.what());
                    s.stopRequested = true;
                    s.root.destroy();
                    s.root = {};
                    s.finished = true;
                    continue;
                }
                break;
            // The wait is reset before each resume, so None remains when a suspension set nothing;
            // such a routine goes on in the next frame.
            case RoutineWait::Kind::None:
            case RoutineWait::Kind::Child:
                ready = true;
                break;
        }
        if (ready) ResumeRoutine(s);
    }
    // StopRoutine only marks routines as finished and leaves them listed until this sweep, so
    // hooks can stop routines while the list is being walked.
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                   [](const std::unique_ptr<RoutineState>& r) {
                                       return r->finished && !r->running;
                                   }),
                    routines_.end());
}

void Engine::StopRoutine(RoutineHandle handle) {
    if (!handle) return;
    for (auto& s : routines_) {
        if (s->id != handle.id || s->finished) continue;
        // A coroutine that is executing must not have its frame destroyed, so it is only flagged
        // and ResumeRoutine destroys it once it has suspended.
        if (s->running) {
            s->stopRequested = true;  // ends at its next wait
        } else {
            s->finished = true;
            if (s->root) s->root.destroy();
            s->root = {};
        }
    }
}

void Engine::StopRoutinesOf(const Component* owner) {
    if (!owner || !owner->scheduled_) return;
    for (auto& s : routines_)
        if (s->owner == owner && !s->finished) StopRoutine(RoutineHandle{s->id});
}

bool Engine::IsRoutineRunning(RoutineHandle handle) const {
    for (auto& s : routines_)
        if (s->id == handle.id) return !s->finished && !s->stopRequested;
    return false;
}

int Engine::runningRoutineCount() const {
    int n = 0;
    for (auto& s : routines_)
        if (!s->finished && !s->stopRequested) ++n;
    return n;
}

// ---- delayed calls ----

uint64_t Engine::DelayedCall(float seconds, std::function<void()> fn, bool realTime,
                             const Component* owner) {
    if (owner) owner->scheduled_ = true;
    Ticks now = realTime ? time_.realTicks() : time_.gameTicks();
    Timer t{++nextTimerId_,    now + SecondsToTicks(seconds), realTime, owner, std::move(fn),
            time_.frameCount()};
    timers_.push_back(std::move(t));
    return timers_.back().id;
}

void Engine::CancelDelayedCall(uint64_t id) {
    for (auto& t : timers_)
        if (t.id == id) t.cancelled = true;
}

void Engine::CancelDelayedCallsOf(const Component* owner) {
    if (!owner || !owner->scheduled_) return;
    for (auto& t : timers_)
        if (t.owner == owner) t.cancelled = true;
}

void Engine::RunTimers() {
    size_t n = timers_.size();
    for (size_t i = 0; i < n; ++i) {
        Timer& t = timers_[i];
        // A call made in this frame waits at least until the next one, even with a delay of 0.
        if (t.cancelled || t.frame >= time_.frameCount()) continue;
        Ticks now = t.realTime ? time_.realTicks() : time_.gameTicks();
        if (now < t.due) continue;
        // Marked and moved out before it runs: it cannot fire twice, and since the function may
        // add delayed calls and so move the entry, t is not used afterwards.
        t.cancelled = true;
        auto fn = std::move(t.fn);
        try {
            if (fn) fn();
        } catch (const std::exception& ex) {
            log_.Error(std::string("Exception in delayed call: ") + ex.what());
        }
    }
    timers_.erase(
        std::remove_if(timers_.begin(), timers_.end(), [](const Timer& t) { return t.cancelled; }),
        timers_.end());
}

}  // namespace engine
