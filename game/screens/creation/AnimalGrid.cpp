/*
 * Clones and fills a screen's animal cells, then lays out the visible ones. Fill decides which
 * cells show and Arrange counts the active ones, so Arrange must run after Fill and again whenever
 * cells are shown or hidden. The pool belongs to the caller.
 */
#include "game/screens/creation/AnimalGrid.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "game/screens/creation/AnimalUIItem.h"

void AnimalGrid::Fill(std::vector<AnimalUIItem*>& pool, AnimalUIItem* templateCell,
                      const CloneCell& clone, const std::vector<const AnimalItem*>& animals,
                      bool hideThreeAnimalOnes, const char* owner) {
    while (pool.size() < animals.size()) {
        engine::GameObject* parent = templateCell ? templateCell->gameObject->parent() : nullptr;
        AnimalUIItem* cell =
            clone && parent ? clone(parent, "cellItem#" + std::to_string(pool.size())) : nullptr;
        if (!cell) {
            if (auto* e = engine::Engine::Current())
                e->log().Error(std::string(owner) + ": the animal cell cannot be cloned");
            // Cells cloned so far are still filled below; animals beyond them get no cell.
            break;
        }
        pool.push_back(cell);
    }
    for (size_t i = 0; i < pool.size(); ++i) {
        AnimalUIItem* cell = pool[i];
        cell->SetData(i < animals.size() ? animals[i] : nullptr);
        if (i < animals.size() && hideThreeAnimalOnes) cell->CheckShow();
    }
}

void AnimalGrid::Arrange(engine::ScrollRect* scroll, const std::vector<AnimalUIItem*>& pool,
                         const Shape& shape) {
    if (!scroll || !scroll->content) return;
    engine::Transform* content = scroll->content;
    const int cols = std::max(1, shape.columns);
    const float stepX = shape.cellSize.x + shape.spacing.x;
    const float stepY = shape.cellSize.y + shape.spacing.y;
    int shown = 0;
    for (AnimalUIItem* cell : pool)
        if (cell->gameObject->activeSelf()) ++shown;
    // Rounds up: 10 shown cells in 4 columns make (10 + 3) / 4 = 3 rows. With the default shape
    // the height is then 40 + 3 * 250 - 20 = 770, as no spacing follows the last row.
    const int rows = (shown + cols - 1) / cols;
    content->sizeDelta.y =
        std::max(shape.padding * 2 + float(rows) * stepY - shape.spacing.y, 0.f);
    const float top = content->sizeDelta.y * (1.f - content->pivot.y);
    int i = 0;
    for (AnimalUIItem* cell : pool) {
        if (!cell->gameObject->activeSelf()) continue;
        const int col = i % cols, row = i / cols;
        // Columns are centred on x = 0: four with a step of 250 start at -375. Counting only shown
        // cells in i leaves no gaps for hidden ones.
        cell->transform()->localPosition = {
            (float(col) - float(cols - 1) / 2.f) * stepX,
            top - shape.padding - shape.cellSize.y / 2.f - float(row) * stepY, 0};
        ++i;
    }
}
