#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;
class GameObject;

// A set of root objects. A scene being loaded in the background is built but not loaded: its
// components get no hooks until it activates.
class Scene {
public:
    Scene(Engine& engine, std::string name, int buildIndex)
        : name(std::move(name)), buildIndex(buildIndex), engine_(engine) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string name;
    const int buildIndex;
    bool isLoaded() const { return loaded_; }

    // A new root object of this scene.
    GameObject* CreateObject(std::string objectName);
    const std::vector<GameObject*>& roots() const { return roots_; }
    // An object by path from a root ("UIManager/ScreenHome/btnCreate").
    GameObject* Find(std::string_view path) const;
    Engine& engine() const { return engine_; }

private:
    friend class Engine;
    friend class GameObject;
    friend class SceneManager;
    Engine& engine_;
    bool loaded_ = false;
    std::vector<GameObject*> roots_;
    // Destroyed roots still listed; the engine drops them once its batch of removals ends.
    bool rootsDirty_ = false;
};

// An asynchronous scene load. While activation is held back, progress reads exactly 0.9.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;

private:
    friend class SceneManager;
    float progress_ = 0;
    bool done_ = false;
    int buildIndex_ = -1;
    std::unique_ptr<Scene> pending_;
    int framesWaited_ = 0;
};

using SceneBuilder = std::function<void(Scene&)>;

// Scenes by build index and by name. One scene is active at a time, plus the scene of objects
// that survive scene switches.
class SceneManager {
public:
    explicit SceneManager(Engine& engine);
    ~SceneManager();

    void Register(int buildIndex, std::string name, SceneBuilder builder);
    int BuildIndexOf(std::string_view name) const;  // -1 when unknown

    // Builds and activates at once (used to open the first scene).
    bool LoadScene(int buildIndex);
    bool LoadScene(std::string_view name);
    // Starts a background load; nullptr (with a log error) for an unknown scene.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);

    Scene* GetActiveScene() const { return active_.get(); }
    // The scene built in the background and waiting to activate; null when there is none.
    const Scene* pendingScene() const {
        return pendingOps_.empty() ? nullptr : pendingOps_.front()->pending_.get();
    }
    Scene* persistentScene() const { return persistent_.get(); }
    // The loaded scenes: the active one and the persistent one.
    std::vector<Scene*> loadedScenes() const;

    // Marks a root object (or the root of the given object) to survive scene switches.
    void DontDestroyOnLoad(GameObject* object);

    // Moves pending loads forward; called once per frame by the engine.
    void Process();
    void Clear();

private:
    struct Entry {
        int buildIndex;
        std::string name;
        SceneBuilder builder;
    };
    const Entry* Lookup(int buildIndex) const;
    std::unique_ptr<Scene> Build(const Entry& e);
    void Activate(std::unique_ptr<Scene> scene);

    Engine& engine_;
    std::vector<Entry> entries_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::vector<std::shared_ptr<AsyncOperation>> pendingOps_;
};

}  // namespace engine
