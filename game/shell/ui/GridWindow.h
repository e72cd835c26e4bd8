#pragma once
#include "game/shell/ui/CellGrid.h"

namespace engine {
class ScrollRect;
}

// The places of a scrolled CellGrid that need cells: whole rows, from `margin` rows above the
// first one reaching into the view down through the view and `margin` rows below it, never
// more than a fixed number of rows whatever the grid's length, so a grid of any length keeps
// the same few cells.
struct GridWindow {
    int firstRow = 0;
    int viewRow = 0;  // the first row reaching into the view
    int first = 0;    // the first place
    int end = 0;      // one past the last place

    bool Contains(int place) const { return place >= first && place < end; }
    int Size() const { return end - first; }
    bool operator==(const GridWindow&) const = default;

    // The rows the window spans for a view this high: the rows it can show at once (one more
    // for a row cut at each edge) and the margins.
    static int Rows(const CellGrid& shape, float viewHeight, int margin);
    // The window over `count` places scrolled down by `scrolled` units from the top, in a
    // view `viewHeight` high.
    static GridWindow At(const CellGrid& shape, int count, float scrolled, float viewHeight,
                         int margin);
    // The same for the grid under a scroll view, as it stands.
    static GridWindow Of(const CellGrid& shape, const engine::ScrollRect& scroll, int count,
                         int margin);
};
