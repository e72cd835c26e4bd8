#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/ScrollRect.h"

// A grid of equal cells under a scroll view's content, row by row from the top, the columns
// centred across it; and the pool of cloned cells such grids show.
struct CellGrid {
    int columns = 4;
    engine::Vec2 cellSize{230, 230};
    engine::Vec2 spacing{20, 20};
    float padding = 20.f;

    int Columns() const;
    // The rows that `count` cells fill.
    int RowsOf(int count) const;
    // The content's height for that many rows: the padding above and below, no spacing after
    // the last row.
    float ContentHeight(int rows) const;
    // Where the index-th cell of the grid stands, under a content whose top edge is at `top`.
    engine::Vec3 CellPosition(int index, float top) const;
    // The top edge of the content, in its own units.
    static float TopOf(const engine::Transform& content);

    // Sizes the content to the cells that are shown and places them one after the other.
    template <class Cell>
    void Arrange(engine::ScrollRect* scroll, const std::vector<Cell*>& pool) const {
        if (!scroll || !scroll->content) return;
        engine::Transform* content = scroll->content;
        int shown = 0;
        for (Cell* cell : pool)
            if (cell->gameObject->activeSelf()) ++shown;
        content->sizeDelta.y = ContentHeight(RowsOf(shown));
        const float top = TopOf(*content);
        int i = 0;
        for (Cell* cell : pool) {
            if (!cell->gameObject->activeSelf()) continue;
            cell->transform()->localPosition = CellPosition(i, top);
            ++i;
        }
    }

    // Grows the pool to `want` cells with clones of the template, each named "cellItem#N" and
    // put beside it; false when a clone cannot be made (no template, no clone maker, or it
    // made none), for the caller to say so.
    template <class Cell, class Clone>
    static bool GrowPool(std::vector<Cell*>& pool, Cell* templateCell, const Clone& clone,
                         size_t want) {
        while (pool.size() < want) {
            engine::GameObject* parent =
                templateCell ? templateCell->gameObject->parent() : nullptr;
            Cell* cell = clone && parent ? clone(parent, "cellItem#" + std::to_string(pool.size()))
                                         : nullptr;
            if (!cell) return false;
            pool.push_back(cell);
        }
        return true;
    }
};
