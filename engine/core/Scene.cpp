/*
 * Holds the root objects of each scene and switches the active scene by running registered
 * builders. LoadScene builds and activates in one call, while LoadSceneAsync only queues a request
 * that later Process calls carry through the same Build and Activate steps. Scenes list raw root
 * pointers; the objects themselves are handed to the engine on creation. The persistent scene
 * stays outside the switch, so roots moved there are kept.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

GameObject* Scene::CreateObject(std::string objectName) {
    auto obj = std::make_unique<GameObject>(engine_, std::move(objectName));
    GameObject* raw = obj.get();
    raw->scene_ = this;
    roots_.push_back(raw);
    engine_.AdoptObject(std::move(obj));
    return raw;
}

// Splits at the first slash: "UIManager/ScreenHome" asks each live root named "UIManager" for
// "ScreenHome". Roots may share a name, so one that lacks the rest of the path does not end the
// search.
GameObject* Scene::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (GameObject* r : roots_)
        if (!r->IsDestroyed() && r->name == first)
            if (GameObject* g = r->Find(rest)) return g;
    return nullptr;
}

SceneManager::SceneManager(Engine& engine) : engine_(engine) {
    active_ = std::make_unique<Scene>(engine, "Untitled", -1);
    active_->loaded_ = true;
    persistent_ = std::make_unique<Scene>(engine, "DontDestroyOnLoad", -1);
    persistent_->loaded_ = true;
}

SceneManager::~SceneManager() = default;

// Duplicates are not rejected. Both lookups scan in registration order, so the first entry with a
// given index or name wins.
void SceneManager::Register(int buildIndex, std::string name, SceneBuilder builder) {
    entries_.push_back({buildIndex, std::move(name), std::move(builder)});
}

int SceneManager::BuildIndexOf(std::string_view name) const {
    for (auto& e : entries_)
        if (e.name == name) return e.buildIndex;
    return -1;
}

const SceneManager::Entry* SceneManager::Lookup(int buildIndex) const {
    for (auto& e : entries_)
        if (e.buildIndex == buildIndex) return &e;
    return nullptr;
}

// The scene returned is still unloaded; Activate sets that flag. A builder that throws a
// std::exception leaves its scene with whatever it had created so far, and the load goes on with
// that.
std::unique_ptr<Scene> SceneManager::Build(const Entry& e) {
    auto scene = std::make_unique<Scene>(engine_, e.name, e.buildIndex);
    try {
        if (e.builder) e.builder(*scene);
    } catch (const std::exception& ex) {
        engine_.log().Error("Building scene " + e.name + " failed: " + ex.what());
    }
    return scene;
}

void SceneManager::Activate(std::unique_ptr<Scene> scene) {
    // The old scene goes first, with its hooks, so the new one's singletons find no stale ones.
    if (active_) {
        // A copy keeps this walk valid should destroying a root change roots_.
        std::vector<GameObject*> roots = active_->roots_;
        engine_.BeginRemovals();
        for (GameObject* r : roots) engine_.DestroyNow(r);
        engine_.EndRemovals();
    }
    // Keeps the old Scene alive until this function returns, so pointers to it hold while the new
    // objects activate.
    std::unique_ptr<Scene> old = std::move(active_);
    active_ = std::move(scene);
    active_->loaded_ = true;
    // Copied again because activation may add or remove roots. An earlier root can also destroy a
    // later one, hence the check on each.
    std::vector<GameObject*> roots = active_->roots_;
    for (GameObject* r : roots)
        if (!r->IsDestroyed() && r->activeInHierarchy()) engine_.ActivateTree(r);
    (void)old;
}

bool SceneManager::LoadScene(int buildIndex) {
    const Entry* e = Lookup(buildIndex);
    if (!e) {
        engine_.log().Error("No scene with build index " + std::to_string(buildIndex) +
                            " is registered");
        return false;
    }
    Activate(Build(*e));
    return true;
}

bool SceneManager::LoadScene(std::string_view name) {
    int idx = BuildIndexOf(name);
    if (idx < 0) {
        engine_.log().Error("No scene named '" + std::string(name) + "' is registered");
        return false;
    }
    return LoadScene(idx);
}

// Rejecting unknown indexes here is what lets Process dereference Lookup unchecked, as entries are
// never removed.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    if (!Lookup(buildIndex)) {
        engine_.log().Error("No scene with build index " + std::to_string(buildIndex) +
                            " is registered");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->buildIndex_ = buildIndex;
    pendingOps_.push_back(op);
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    int idx = BuildIndexOf(name);
    if (idx < 0) {
        engine_.log().Error("No scene named '" + std::string(name) + "' is registered");
        return nullptr;
    }
    return LoadSceneAsync(idx);
}

void SceneManager::Process() {
    // One load moves at a time, in request order: built in the first frame it is processed,
    // activated no earlier than the next frame, and only once activation is allowed.
    if (pendingOps_.empty()) return;
    // A shared copy, so the operation outlives its removal from the queue even if the caller
    // dropped its own.
    auto op = pendingOps_.front();
    if (!op->pending_) {
        op->pending_ = Build(*Lookup(op->buildIndex_));
        op->progress_ = 0.9f;
        return;
    }
    if (!op->allowSceneActivation) return;
    // Leaves the queue before activation, so pendingScene no longer reports it. Progress and done
    // change only afterwards: code run by the activation still reads 0.9 and not done.
    pendingOps_.erase(pendingOps_.begin());
    Activate(std::move(op->pending_));
    op->progress_ = 1.0f;
    op->done_ = true;
}

std::vector<Scene*> SceneManager::loadedScenes() const {
    std::vector<Scene*> out;
    if (active_ && active_->loaded_) out.push_back(active_.get());
    out.push_back(persistent_.get());
    return out;
}

void SceneManager::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    GameObject* root = object;
    while (root->parent_) root = root->parent_;
    if (root->scene_ == persistent_.get()) return;
    if (root->scene_) {
        // Activate destroys the roots listed in the active scene, so leaving that list is what
        // spares this one.
        auto& roots = root->scene_->roots_;
        roots.erase(std::remove(roots.begin(), roots.end(), root), roots.end());
    }
    root->scene_ = persistent_.get();
    persistent_->roots_.push_back(root);
}

void SceneManager::Clear() {
    pendingOps_.clear();
    active_.reset();
    persistent_.reset();
}

}  // namespace engine
