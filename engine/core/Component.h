#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

#include "engine/core/Handle.h"

namespace engine {

class Engine;
class GameObject;
class Transform;
class Routine;

// Identifies a started routine; stopping a finished or unknown routine does nothing.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// A behaviour attached to a scene object. Hooks, in order: Awake (when created in a live scene
// or when its scene activates or its object first becomes active), OnEnable, Start (before its
// first Update), Update / LateUpdate every frame while active and enabled, OnDisable,
// OnDestroy (at the end of the frame it was destroyed in). OnApplicationPause and
// OnApplicationQuit follow the application.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // Whether a component has an Update or LateUpdate comes from its type (see
    // HasOwnUpdate): the frame loops skip the components whose type has none. An override may
    // call these; they do nothing.
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    GameObject* gameObject = nullptr;
    Transform* transform() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;
    bool IsDestroyed() const { return destroyPending_ || destroyed_; }
    Handle<Component> GetHandle() { return Handle<Component>(this, life_); }
    template <class T>
    Handle<T> GetHandleAs(T* self) {
        return Handle<T>(self, life_);
    }
    const LifeToken& lifeToken() const { return life_; }

    // The class name used by logs and lookups that go by class (demangled, no namespace).
    std::string ClassName() const;

    // Routines owned by this component; they end when it is destroyed or its object is
    // deactivated.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    // Calls fn after the delay in game time (real time when asked); cancelled with the owner.
    uint64_t Invoke(std::function<void()> fn, float seconds, bool realTime = false);

private:
    friend class Engine;
    friend class GameObject;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;
    bool destroyPending_ = false;
    bool destroyed_ = false;
    bool updates_ = true;      // set from the type by AddComponent
    bool lateUpdates_ = true;  // set from the type by AddComponent
    // Set once a routine or a delayed call names this component as its owner, so teardown
    // skips the scan for the (many) components that never had one.
    mutable bool scheduled_ = false;
    // Where the engine's component list holds this component, so removal is one store.
    size_t slot_ = SIZE_MAX;
    LifeToken life_ = MakeLifeToken();
};

// Whether T, or a class between it and Component, overrides Update (LateUpdate): found by
// comparing member function pointer types, so nothing is called to find out. An override that
// cannot be named from here (private, or ambiguous) counts as one, as Component's is public.
template <class T>
concept InheritsComponentUpdate = requires {
    requires std::is_same_v<decltype(&T::Update), void (Component::*)()>;
};
template <class T>
concept InheritsComponentLateUpdate = requires {
    requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
};
template <class T>
inline constexpr bool HasOwnUpdate = !InheritsComponentUpdate<T>;
template <class T>
inline constexpr bool HasOwnLateUpdate = !InheritsComponentLateUpdate<T>;

// The demangled class name of a type, without namespaces ("ScreenHome").
std::string TypeNameOf(const std::type_info& info);

}  // namespace engine
