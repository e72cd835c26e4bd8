#pragma once
#include <vector>

#include "engine/ui/DrawCommand.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiWalker.h"

namespace engine {

class Engine;

// The flat list of what the UI of the loaded scenes draws this frame, bottom first: canvases by
// sorting order, then hierarchy order; inactive objects, disabled graphics, fully transparent
// groups and commands with no alpha left out. Rebuilding reuses its storage, so a steady scene
// allocates nothing.
class DrawList {
public:
    void Build(Engine& engine);
    const std::vector<DrawCommand>& commands() const { return commands_; }
    size_t size() const { return commands_.size(); }
    const DrawCommand& operator[](size_t i) const { return commands_[i]; }

private:
    void AddGraphic(const UiElement& e);
    void AddParticles(const UiElement& e);

    std::vector<DrawCommand> commands_;
    std::vector<UiElement> elements_;
    UiWalker walker_;
};

}  // namespace engine
