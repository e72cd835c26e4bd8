#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace engine {

class Engine;
class Scene;

// A named node of a scene: active flag, parent and children, a transform and components.
class GameObject {
public:
    GameObject(Engine& engine, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    std::string name;
    Transform transform{this};

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        // The frame loops skip what has no Update or LateUpdate of its own, read off the type.
        raw->updates_ = HasOwnUpdate<T>;
        raw->lateUpdates_ = HasOwnLateUpdate<T>;
        Attach(std::move(owned));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (!c->IsDestroyed())
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (!c->IsDestroyed())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Depth first, this object included.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (GameObject* ch : children_)
            if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->parent_)
            if (T* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    // By default the world position is kept.
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    // A new child, in this object's scene, placed at the parent's pivot.
    GameObject* CreateChild(std::string childName);
    // A descendant by path of names joined with "/" ("board/btnOk"); nullptr when missing.
    GameObject* Find(std::string_view path) const;
    // The nearest descendant with the name: breadth-first, the first in sibling order.
    GameObject* FindDescendant(std::string_view childName) const;
    // Names from the root down, joined with "/".
    std::string Path() const;

    Scene* scene() const;
    Engine& engine() const { return engine_; }
    bool IsDestroyed() const { return destroyPending_ || destroyed_; }
    Handle<GameObject> GetHandle() { return Handle<GameObject>(this, life_); }
    uint64_t id() const { return id_; }

private:
    friend class Engine;
    friend class Scene;
    friend class SceneManager;
    void Attach(std::unique_ptr<Component> c);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (GameObject* ch : children_) ch->CollectInChildren<T>(out, includeInactive);
    }

    Engine& engine_;
    uint64_t id_;
    bool activeSelf_ = true;
    bool destroyPending_ = false;
    bool destroyed_ = false;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;  // set on roots; children use their root's
    std::vector<GameObject*> children_;
    // Destroyed children still listed; the engine drops them once its batch of removals ends.
    bool childrenDirty_ = false;
    std::vector<std::unique_ptr<Component>> components_;
    LifeToken life_ = MakeLifeToken();
};

}  // namespace engine
