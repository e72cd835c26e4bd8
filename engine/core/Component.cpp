/*
 * Gives components their readable class name and their on/off switch, and forwards routines and
 * delayed calls to the engine with the component as owner. The engine is reached through the
 * owning object, so those calls need `gameObject` to be set.
 */
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

std::string TypeNameOf(const std::type_info& info) {
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> dem(
        abi::__cxa_demangle(info.name(), nullptr, nullptr, &status), std::free);
    std::string full = (status == 0 && dem) ? dem.get() : info.name();
    // Drop namespaces outside template arguments: "engine::Image" -> "Image".
    int depth = 0;
    size_t cut = 0;
    for (size_t i = 0; i + 1 < full.size(); ++i) {
        if (full[i] == '<') ++depth;
        if (full[i] == '>') --depth;
        // "std::vector<engine::Image>" becomes "vector<engine::Image>": the "::" inside the
        // brackets is at depth 1 and does not move the cut.
        if (depth == 0 && full[i] == ':' && full[i + 1] == ':') cut = i + 2;
    }
    return full.substr(cut);
}

Component::~Component() = default;

Transform* Component::transform() const {
    return gameObject ? &gameObject->transform : nullptr;
}

Engine& Component::engine() const {
    return gameObject->engine();
}

std::string Component::ClassName() const {
    return TypeNameOf(typeid(*this));
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // Noted before the early return below, so the start pass is requested even when no hook runs
    // now.
    if (on && gameObject) engine().NoteStartable();
    if (!awoken_ || !gameObject || !gameObject->activeInHierarchy() || IsDestroyed()) return;
    Engine& e = engine();
    if (on && !enabledCalled_) {
        // Set before the hook runs, so a SetEnabled call made inside it sees the new state, and
        // OnEnable and OnDisable stay paired.
        enabledCalled_ = true;
        e.CallSafely("OnEnable", this, [this] { OnEnable(); });
    } else if (!on && enabledCalled_) {
        enabledCalled_ = false;
        e.CallSafely("OnDisable", this, [this] { OnDisable(); });
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !IsDestroyed() && gameObject && gameObject->activeInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return engine().StartRoutine(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    engine().StopRoutine(handle);
}

uint64_t Component::Invoke(std::function<void()> fn, float seconds, bool realTime) {
    return engine().DelayedCall(seconds, std::move(fn), realTime, this);
}

}  // namespace engine
