#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

class AnimalUIItem;
struct AnimalItem;
namespace engine {
class GameObject;
class ScrollRect;
}  // namespace engine

// The grid of animal cells the mixing screens share: a pool of clones of the template cell
// that only grows, laid out row by row from the top of the scroll view's content.
class AnimalGrid {
public:
    using CloneCell =
        std::function<AnimalUIItem*(engine::GameObject* parent, const std::string& name)>;
    struct Shape {
        int columns = 4;
        engine::Vec2 cellSize{230, 230};
        engine::Vec2 spacing{20, 20};
        float padding = 20.f;
    };

    // Grows the pool to the list (clones named cellItem#N beside the template), gives each
    // cell its animal (a null one hides its cell) and hides the cells beyond the list. With
    // hideThreeAnimalOnes every filled cell hides itself when a three-animal creature uses its
    // animal. `owner` names the screen in the log.
    static void Fill(std::vector<AnimalUIItem*>& pool, AnimalUIItem* templateCell,
                     const CloneCell& clone, const std::vector<const AnimalItem*>& animals,
                     bool hideThreeAnimalOnes, const char* owner);
    // Places the shown cells and sizes the content to their rows.
    static void Arrange(engine::ScrollRect* scroll, const std::vector<AnimalUIItem*>& pool,
                        const Shape& shape);
};
