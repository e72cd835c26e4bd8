#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Subsystem.h"
#include "engine/core/Time.h"

namespace engine {

// The world: clocks, scenes, objects and their components, routines, delayed calls, random
// numbers, the log and the subsystems. Passed around rather than hidden; the one created last
// is also reachable as Engine::Current() for class-wide accessors such as singletons.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current();

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Log& log() { return log_; }
    Random& random() { return random_; }
    Input& input() { return input_; }
    SceneManager& scenes() { return *scenes_; }

    // One frame of the given real length (headless: 1/60 s). Does nothing while paused.
    void Step(Ticks realDelta);
    void StepSeconds(double seconds) { Step(SecondsToTicks(seconds)); }
    Ticks fixedDelta = kTicksPerSecond / 60;
    void StepFrame() { Step(fixedDelta); }
    bool inFrame() const { return inFrame_; }

    // Application notifications, as the platform sends them.
    void SendApplicationPause(bool paused);
    void SendApplicationQuit();
    bool isPaused() const { return paused_; }
    bool quitRequested() const { return quitRequested_; }
    void RequestQuit() { quitRequested_ = true; }

    // A new root object in the active scene (or the persistent one when none is active).
    GameObject* CreateObject(std::string name);
    // Destroys the object (and its subtree) or the component at the end of the frame.
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    void DontDestroyOnLoad(GameObject* object) { scenes_->DontDestroyOnLoad(object); }

    // An active component of type T in the loaded scenes, in creation order.
    template <class T>
    T* FindObjectOfType() const {
        for (Component* c : components_)
            if (c && IsFindable(c))
                if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> out;
        for (Component* c : components_)
            if (c && IsFindable(c))
                if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        return out;
    }
    // An object by path in the loaded scenes. The first name is any object's; each later one
    // names the nearest descendant of the object found so far, so "ScreenInGame/cellItem#0"
    // and the full path both work. On a miss, `reached` gets the longest leading part of the
    // path that resolved (empty when no object has the first name).
    GameObject* FindObject(std::string_view path, std::string* reached = nullptr) const;

    // Routines; owner may be null for engine-owned ones.
    RoutineHandle StartRoutine(Component* owner, Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopRoutinesOf(const Component* owner);
    bool IsRoutineRunning(RoutineHandle handle) const;
    int runningRoutineCount() const;

    // Delayed calls in game time or real time; owner-less calls run regardless of objects.
    uint64_t DelayedCall(float seconds, std::function<void()> fn, bool realTime = false,
                         const Component* owner = nullptr);
    void CancelDelayedCall(uint64_t id);
    void CancelDelayedCallsOf(const Component* owner);

    // The subsystem of type T, created on first use (T has a constructor taking Engine&).
    template <class T>
    T& Get() {
        auto it = subsystemIndex_.find(typeid(T));
        if (it != subsystemIndex_.end()) return static_cast<T&>(*subsystems_[it->second]);
        subsystems_.push_back(std::make_unique<T>(*this));
        subsystemIndex_[typeid(T)] = subsystems_.size() - 1;
        return static_cast<T&>(*subsystems_.back());
    }
    template <class T>
    T* Find() {
        auto it = subsystemIndex_.find(typeid(T));
        return it == subsystemIndex_.end() ? nullptr
                                           : static_cast<T*>(subsystems_[it->second].get());
    }

    // Class-wide registrations (singletons) live here so a torn-down world leaves none behind.
    Handle<Component>& SingletonSlot(std::type_index type) { return singletons_[type]; }

    // Every object, in creation order (destroyed ones removed at the end of each frame).
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    uint64_t NextId() { return ++nextId_; }

private:
    friend class GameObject;
    friend class Component;
    friend class SceneManager;
    friend class Scene;

    struct RoutineState;
    struct Timer {
        uint64_t id;
        Ticks due;
        bool realTime;
        const Component* owner;
        std::function<void()> fn;
        int frame;  // the frame it was made in; it never fires in that same frame
        bool cancelled = false;
    };

    bool IsFindable(const Component* c) const;
    GameObject* AdoptObject(std::unique_ptr<GameObject> object);
    void RegisterComponent(Component* c);
    // Hooks for a subtree that became active or inactive in the hierarchy.
    void ActivateTree(GameObject* root);
    void DeactivateTree(GameObject* root);
    // A subtree's objects in a list that is kept for reuse, so switching an object on and
    // off allocates nothing once warm; a hook that switches another object gets a new level.
    std::vector<GameObject*>& AcquireTreeList(GameObject* root);
    void ReleaseTreeList() { --treeListDepth_; }
    void AwakeComponent(Component* c);
    // Something may have become ready to start: the next frame's start pass runs.
    void NoteStartable() { startsPending_ = true; }
    void RunStarts();
    void RunUpdates(bool late);
    void RunRoutines();
    void RunTimers();
    void ResumeRoutine(RoutineState& state);
    void FlushDestroyed();
    void DestroyNow(GameObject* object);
    // Removals inside a batch leave tombstones that one pass per list sweeps away when the
    // outermost batch ends, so tearing down N objects costs O(N), not O(N^2).
    void BeginRemovals() { ++removalDepth_; }
    void EndRemovals();
    void UnlistComponent(Component* c);
    void CompactComponents();
    static void CollectTree(GameObject* root, std::vector<GameObject*>& out);
    void CallSafely(const char* hook, Component* c, const std::function<void()>& fn);

    Time time_;
    Log log_;
    Random random_;
    Input input_;
    std::unique_ptr<SceneManager> scenes_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;
    std::vector<std::unique_ptr<RoutineState>> routines_;
    std::vector<Timer> timers_;
    std::vector<std::unique_ptr<Subsystem>> subsystems_;
    std::unordered_map<std::type_index, size_t> subsystemIndex_;
    std::unordered_map<std::type_index, Handle<Component>> singletons_;
    std::vector<GameObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    std::vector<std::unique_ptr<std::vector<GameObject*>>> treeLists_;
    size_t treeListDepth_ = 0;
    std::vector<GameObject*> dirtyParents_;
    std::vector<Scene*> dirtyScenes_;
    int removalDepth_ = 0;
    bool objectsDirty_ = false;
    bool componentsDirty_ = false;
    bool startsPending_ = false;
    uint64_t nextId_ = 0;
    uint64_t nextRoutineId_ = 0;
    uint64_t nextTimerId_ = 0;
    bool inFrame_ = false;
    bool paused_ = false;
    bool quitRequested_ = false;
    bool tearingDown_ = false;
    Engine* previous_ = nullptr;
};

}  // namespace engine
