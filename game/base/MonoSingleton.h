#pragma once
#include <string>
#include <typeinfo>

#include "engine/core/Engine.h"

// Scene-singleton base: one registered instance per class, reached through Instance(), which
// finds or creates one on demand. The registration lives in the engine, so a world torn down
// leaves none behind.
template <class T>
class MonoSingleton : public engine::Component {
public:
    // The one-time set-up of the service.
    virtual void Initiate() {}

    static T* Instance() {
        engine::Engine* e = engine::Engine::Current();
        if (!e) return nullptr;
        auto& slot = Slot(*e);
        if (auto* c = slot.Get()) return static_cast<T*>(c);

        T* found = e->FindObjectOfType<T>();
        slot = found ? found->GetHandle() : engine::Handle<engine::Component>();
        if (!slot.Get()) {
            std::string name = ClassNameOfT();
            e->log().Warning("No instance of " + name + ", a temporary one is created.");
            engine::GameObject* go = e->CreateObject("Temp Instance of " + name);
            T* made = go->AddComponent<T>();
            slot = made->GetHandle();
            if (!slot.Get()) e->log().Error("Problem during the creation of " + name);
        }
        auto* inst = static_cast<T*>(slot.Get());
        if (inst) inst->Initiate();
        return inst;
    }

    // The registered instance, or null; never creates one.
    static T* Existing() {
        engine::Engine* e = engine::Engine::Current();
        if (!e) return nullptr;
        if (auto* c = Slot(*e).Get()) return static_cast<T*>(c);
        return e->FindObjectOfType<T>();
    }

    // The creation hook: the first instance registers and sets itself up; a second one goes.
    void Awake() final {
        auto& slot = Slot(engine());
        engine::Component* current = slot.Get();
        if (!current) {
            slot = GetHandle();
            static_cast<T*>(this)->Initiate();
        } else if (current != this) {
            engine().log().Error("Another instance of " + ClassNameOfT() +
                                 " is already exist! Destroying self...");
            engine().Destroy(gameObject);
        }
    }

protected:
    static std::string ClassNameOfT() { return engine::TypeNameOf(typeid(T)); }
    static engine::Handle<engine::Component>& Slot(engine::Engine& e) {
        return e.SingletonSlot(typeid(MonoSingleton<T>));
    }
};
