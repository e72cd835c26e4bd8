/*
 * Works out the rows, height and cell positions of a grid that hangs from its content's top edge.
 */
#include "game/shell/ui/CellGrid.h"

#include <algorithm>

int CellGrid::Columns() const {
    // At least one column, so the divisions below never divide by zero.
    return std::max(1, columns);
}

int CellGrid::RowsOf(int count) const {
    const int cols = Columns();
    // Rounds up: 9 cells in 4 columns fill 3 rows.
    return (count + cols - 1) / cols;
}

float CellGrid::ContentHeight(int rows) const {
    const float stepY = cellSize.y + spacing.y;
    return std::max(padding * 2 + float(rows) * stepY - spacing.y, 0.f);
}

engine::Vec3 CellGrid::CellPosition(int index, float top) const {
    const int cols = Columns();
    const float stepX = cellSize.x + spacing.x, stepY = cellSize.y + spacing.y;
    const int col = index % cols, row = index / cols;
    // Four columns with a step of 250 stand at x -375, -125, 125 and 375.
    return {(float(col) - float(cols - 1) / 2.f) * stepX,
            top - padding - cellSize.y / 2.f - float(row) * stepY, 0};
}

float CellGrid::TopOf(const engine::Transform& content) {
    // A pivot of 1 puts the top at 0, one of 0.5 at half the height.
    return content.sizeDelta.y * (1.f - content.pivot.y);
}
