#pragma once
#include <typeinfo>

#include "engine/core/Engine.h"

// A class-wide "instance" reference of a service that is not a MonoSingleton. Kept in the
// engine so that a torn-down world leaves none behind.
template <class T>
class ClassInstance {
public:
    static T* Get() {
        engine::Engine* e = engine::Engine::Current();
        return e ? static_cast<T*>(e->SingletonSlot(typeid(ClassInstance<T>)).Get()) : nullptr;
    }
    static void Set(T* value) {
        engine::Engine* e = engine::Engine::Current();
        if (!e) return;
        e->SingletonSlot(typeid(ClassInstance<T>)) =
            value ? value->GetHandle() : engine::Handle<engine::Component>();
    }
};
