#pragma once
#include <cstdint>
#include <typeinfo>
#include <vector>

#include "engine/ui/UiElement.h"

namespace engine {

class Component;
class Engine;
class GameObject;

// Lists the UI of the loaded scenes in drawing order: canvas layers by sorting order, then by
// hierarchy order, and inside a layer depth first (later siblings and children on top). Used by
// the draw list and by pointer hit tests so both always agree on what is on top.
//
// The drawing walk does not enter a subtree under an enabled group of alpha 0 (the hidden
// screens, most of the scene): nothing in it can show, since alphas multiply down the tree.
// That holds only while no group ignores its parents (one could show again under a hidden
// one), so the walk checks CanvasGroup::AnyIgnoresParents once per walk and, when one does,
// walks everything and leaves out what comes to alpha 0. Raycasts always walk everything (an
// invisible group still blocks the pointer).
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
    // What a component is, as bits (Canvas, CanvasGroup, Graphic...), found once per concrete
    // type: the walk asks every component of every object every frame, and a failed
    // dynamic_cast through a deep hierarchy costs far more than a look-up by its type.
    enum Kind : uint8_t {
        kCanvas = 1,
        kRaycaster = 2,
        kGraphic = 4,
        kParticles = 8,
        kDissolve = 16,
        kShiny = 32,
        kGroup = 64
    };
    struct KnownType {
        const std::type_info* type;
        uint8_t kinds;
    };
    uint8_t KindsOf(const Component* c);
    struct Parts;
    Parts Classify(const GameObject* object);

    void FindLayers(GameObject* object, bool insideCanvas);
    void Visit(GameObject* object, State state, bool layerRoot);
    static State StateAbove(GameObject* root, int order);

    std::vector<KnownType> known_;
    std::vector<Layer> layers_;
    std::vector<UiElement>* out_ = nullptr;
    Purpose purpose_ = Purpose::Draw;
    // Drawing while no group ignores its parents: subtrees under a group of alpha 0 are skipped.
    bool skipInvisible_ = false;
};

}  // namespace engine
