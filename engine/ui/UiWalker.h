#pragma once
#include <vector>

#include "engine/ui/UiElement.h"

namespace engine {

class Engine;
class GameObject;

// Lists the UI of the loaded scenes in drawing order: canvas layers by sorting order, then by
// hierarchy order, and inside a layer depth first (later siblings and children on top). Used by
// the draw list and by pointer hit tests so both always agree on what is on top.
class UiWalker {
public:
    enum class Purpose {
        // Everything visible: skips inactive objects, disabled canvases and graphics and
        // subtrees whose group alpha is 0.
        Draw,
        // Everything that takes the pointer: graphics with raycastTarget, outside subtrees
        // whose groups let the pointer through or whose canvas input receiver is off.
        Raycast
    };

    // Replaces out's contents (its capacity is reused).
    void Collect(Engine& engine, Purpose purpose, std::vector<UiElement>& out);

private:
    struct Layer {
        GameObject* root;
        int order;
        int index;
    };
    struct State {
        Affine world;
        float alpha;
        bool blocks;
        bool raycasterOn;
        int order;
    };
    void FindLayers(GameObject* object, bool insideCanvas);
    void Visit(GameObject* object, State state, bool layerRoot);
    static State StateAbove(GameObject* root, int order);

    std::vector<Layer> layers_;
    std::vector<UiElement>* out_ = nullptr;
    Purpose purpose_ = Purpose::Draw;
};

}  // namespace engine
