/*
 * Works out which slice of a long scrolled grid needs cells. Of measures the scroll view and hands
 * plain units to At, which picks the rows, while Rows fixes how many there are. Nothing is kept
 * between calls, so equal input gives an equal window.
 */
#include "game/shell/ui/GridWindow.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/ui/ScrollRect.h"

int GridWindow::Rows(const CellGrid& shape, float viewHeight, int margin) {
    const float stepY = shape.cellSize.y + shape.spacing.y;
    // A view 500 high over steps of 200 gives ceil(2.5) + 1 = 4 rows; a step of zero must not
    // reach the division.
    const int inView = stepY > 0 ? int(std::ceil(std::max(viewHeight, 0.f) / stepY)) + 1 : 1;
    return inView + 2 * std::max(margin, 0);
}

GridWindow GridWindow::At(const CellGrid& shape, int count, float scrolled, float viewHeight,
                          int margin) {
    const int cols = shape.Columns();
    const int rows = shape.RowsOf(std::max(count, 0));
    const int span = Rows(shape, viewHeight, margin);
    const float stepY = shape.cellSize.y + shape.spacing.y;
    int top = 0;
    if (stepY > 0 && std::isfinite(scrolled))
        top = int(std::floor(std::max(scrolled - shape.padding, 0.f) / stepY));
    GridWindow w;
    w.viewRow = std::clamp(top, 0, std::max(rows - 1, 0));
    // Near the end the start is held back to keep the span full: 10 rows, span 6, top 8 and margin
    // 1 give row 4, not 7.
    w.firstRow = std::clamp(top - std::max(margin, 0), 0, std::max(rows - span, 0));
    w.first = std::min(w.firstRow * cols, std::max(count, 0));
    w.end = std::min((w.firstRow + span) * cols, std::max(count, 0));
    return w;
}

GridWindow GridWindow::Of(const CellGrid& shape, const engine::ScrollRect& scroll, int count,
                          int margin) {
    const engine::Transform* viewport = scroll.viewport ? scroll.viewport : scroll.transform();
    const float view = viewport->sizeDelta.y;
    const float content = scroll.content ? scroll.content->sizeDelta.y : 0.f;
    const float hidden = std::max(content - view, 0.f);
    // The normalized position counts from 1 at the top down to 0, so it is turned round here.
    const float scrolled = (1.f - scroll.verticalNormalizedPosition()) * hidden;
    return At(shape, count, scrolled, view, margin);
}
