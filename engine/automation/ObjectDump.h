#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Engine;
class GameObject;

using ObjectDescriber = std::function<std::string(const GameObject&)>;

// The object tree with each object's state, one object a line, for finding names in scripts.
class ObjectDump {
public:
    explicit ObjectDump(std::vector<ObjectDescriber> describers)
        : describers_(std::move(describers)) {}

    // Every loaded scene.
    std::string Scenes(Engine& engine) const;
    // The subtree under one object.
    std::string Tree(const GameObject& root) const;

private:
    void Write(const GameObject& object, int depth, std::string& out) const;
    std::vector<ObjectDescriber> describers_;
};

}  // namespace engine
