/*
 * Keeps the object tree consistent while objects are switched, moved, created and looked up. A
 * root is listed in its scene and a child in its parent, through plain pointers; ownership of a
 * new child goes to the engine. Changes that can affect activity compare activeInHierarchy before
 * and after, and call the engine's activate or deactivate pass only when the result flips.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(Engine& engine, std::string n)
    : name(std::move(n)), engine_(engine), id_(engine.NextId()) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    // One inactive or destroyed ancestor is enough to make the object inactive. An object merely
    // queued for destruction still counts as active, unlike in IsDestroyed.
    for (const GameObject* g = this; g; g = g->parent_)
        if (!g->activeSelf_ || g->destroyed_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || destroyed_) return;
    // Must be read before the flag changes. Under an inactive parent both readings are false, so
    // the flag is stored and no hooks run.
    bool was = activeInHierarchy();
    activeSelf_ = active;
    bool now = activeInHierarchy();
    if (!was && now) engine_.ActivateTree(this);
    if (was && !now) engine_.DeactivateTree(this);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    // The back pointer is set before the engine sees the component, so registration and the awake
    // call can already reach its object. When the scene is not loaded or the object is inactive,
    // no awake call is made here.
    raw->gameObject = this;
    components_.push_back(std::move(c));
    engine_.RegisterComponent(raw);
    Scene* s = scene();
    if (s && s->isLoaded() && activeInHierarchy()) engine_.AwakeComponent(raw);
}

Scene* GameObject::scene() const {
    const GameObject* g = this;
    while (g->parent_) g = g->parent_;
    return g->scene_;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_ || newParent == this) return;
    for (GameObject* p = newParent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    // The world pose depends on the old parent, so it is captured before the links change.
    Vec3 worldPos = transform.position();
    float worldRot = transform.rotationZ();
    Vec3 worldScale = transform.lossyScale();
    bool was = activeInHierarchy();

    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    } else if (scene_) {
        auto& roots = scene_->roots_;
        roots.erase(std::remove(roots.begin(), roots.end(), this), roots.end());
    }
    // Only roots hold scene_, so a child asks its old parent; this has to happen before parent_ is
    // overwritten. An object detached to no parent then becomes a root of that same scene.
    Scene* oldScene = scene_ ? scene_ : (parent_ ? parent_->scene() : nullptr);
    parent_ = newParent;
    if (newParent) {
        newParent->children_.push_back(this);
        scene_ = nullptr;
    } else {
        scene_ = oldScene;
        if (scene_) scene_->roots_.push_back(this);
    }
    if (worldPositionStays) {
        transform.SetPosition(worldPos);
        transform.SetRotationZ(worldRot);
        Vec3 ps = newParent ? newParent->transform.lossyScale() : Vec3::One();
        // Dividing by the parent's scale preserves the world scale: 2 under a parent of 0.5
        // becomes 4 locally. An axis where the parent's scale is zero takes the world value
        // undivided.
        transform.localScale = {ps.x != 0 ? worldScale.x / ps.x : worldScale.x,
                                ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                                ps.z != 0 ? worldScale.z / ps.z : worldScale.z};
    }
    bool now = activeInHierarchy();
    if (!was && now) engine_.ActivateTree(this);
    if (was && !now) engine_.DeactivateTree(this);
}

int GameObject::GetSiblingIndex() const {
    // With neither parent nor scene the search runs over the object's own children, which never
    // include it, so the result is 0.
    const auto& sib = parent_ ? parent_->children_ : (scene_ ? scene_->roots_ : children_);
    auto it = std::find(sib.begin(), sib.end(), this);
    return it == sib.end() ? 0 : int(it - sib.begin());
}

void GameObject::SetSiblingIndex(int index) {
    auto* sib = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots_ : nullptr);
    if (!sib) return;
    sib->erase(std::remove(sib->begin(), sib->end(), this), sib->end());
    // The index refers to the list without this object. In A, B, C, moving A to 1 gives B, A, C,
    // and any index of 2 or more puts it last.
    index = std::clamp(index, 0, int(sib->size()));
    sib->insert(sib->begin() + index, this);
}

GameObject* GameObject::CreateChild(std::string childName) {
    auto obj = std::make_unique<GameObject>(engine_, std::move(childName));
    GameObject* raw = obj.get();
    // Linked before adoption, so the engine receives an object that already has its place in the
    // tree. scene_ stays null, as the scene is found through the root.
    raw->parent_ = this;
    children_.push_back(raw);
    engine_.AdoptObject(std::move(obj));
    return raw;
}

// Takes the first live child with each name and never backtracks: if two children are called
// "board", only the first is searched for "btnOk". An empty path returns this object.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (GameObject* ch : cur->children_)
            if (!ch->IsDestroyed() && ch->name == part) {
                next = ch;
                break;
            }
        if (!next) return nullptr;
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(cur);
}

GameObject* GameObject::FindDescendant(std::string_view childName) const {
    // Two lists hold the current and the following depth, so a nearer match wins over a deeper
    // one. This object's own name is not tested, and the subtree of a destroyed child is skipped
    // whole.
    std::vector<const GameObject*> level{this}, next;
    while (!level.empty()) {
        next.clear();
        for (const GameObject* g : level)
            for (GameObject* ch : g->children_) {
                if (ch->IsDestroyed()) continue;
                if (ch->name == childName) return ch;
                next.push_back(ch);
            }
        level.swap(next);
    }
    return nullptr;
}

std::string GameObject::Path() const {
    std::string p = name;
    for (const GameObject* g = parent_; g; g = g->parent_) p = g->name + "/" + p;
    return p;
}

}  // namespace engine
