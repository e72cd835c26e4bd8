/*
 * Checks which rows and cells GridWindow::At keeps for a grid scrolled to a given position. One
 * test compares worked cases, from the top of the list to its end and with odd input. The other
 * sweeps the scroll position and checks bounds that must hold wherever it stands.
 */
#include "game/shell/ui/GridWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace {

// Cells 100 high with 20 between rows and 10 of padding: a row every 120 units.
const CellGrid kShape{4, {100, 100}, {20, 20}, 10.f};

struct WindowCase {
    const char* name;
    int count;
    float scrolled, view;
    int margin;
    // Cells run from first up to, but not including, end. For 250 scrolled, (250 - 10) / 120 gives
    // viewRow 2, the margin of 1 gives firstRow 1, and six rows of four cells span 4 to 28.
    int firstRow, viewRow, first, end;
};

TEST(GridWindow, KeepsTheRowsAroundTheViewAndNoMore) {
    // A view of 300 shows parts of four rows at most: a window of 4 rows, 6 with a margin each way.
    const WindowCase cases[] = {
        {"at the top", 1000, 0, 300, 1, 0, 0, 0, 24},
        {"within the padding", 1000, 9, 300, 1, 0, 0, 0, 24},
        {"one row down, margin kept above", 1000, 130, 300, 1, 0, 1, 0, 24},
        {"two rows down", 1000, 250, 300, 1, 1, 2, 4, 28},
        {"far down", 1000, 120 * 100 + 10, 300, 1, 99, 100, 396, 420},
        {"at the bottom: the window stays full", 1000, 1e6f, 300, 1, 244, 249, 976, 1000},
        {"a short list", 6, 0, 300, 1, 0, 0, 0, 6},
        {"an empty list", 0, 50, 300, 1, 0, 0, 0, 0},
        {"no margin", 1000, 250, 300, 0, 2, 2, 8, 24},
        {"scrolled above the top", 1000, -80, 300, 1, 0, 0, 0, 24},
        {"not a number", 1000, std::numeric_limits<float>::quiet_NaN(), 300, 1, 0, 0, 0, 24},
    };
    for (const WindowCase& c : cases) {
        const GridWindow w = GridWindow::At(kShape, c.count, c.scrolled, c.view, c.margin);
        EXPECT_EQ(w.firstRow, c.firstRow) << c.name;
        EXPECT_EQ(w.viewRow, c.viewRow) << c.name;
        EXPECT_EQ(w.first, c.first) << c.name;
        EXPECT_EQ(w.end, c.end) << c.name;
    }
}

TEST(GridWindow, CoversEveryRowTheViewCanShowWhereverItIsScrolled) {
    const float view = 300;
    // A step of 7 shares no factor with the 120 of a row, so the sweep meets rows at every
    // whole-unit offset. The 200 cells make 50 rows, numbered 0 to 49.
    for (float scrolled = 0; scrolled < 120 * 50; scrolled += 7) {
        const GridWindow w = GridWindow::At(kShape, 200, scrolled, view, 0);
        // The rows that reach into [scrolled, scrolled + view].
        const int firstSeen = int((scrolled - kShape.padding) / 120.f);
        const int lastSeen = std::min(int((scrolled + view - kShape.padding) / 120.f), 49);
        // Only an upper bound: near the end of the list the window starts earlier than the first
        // visible row, because it stays full.
        EXPECT_LE(w.first, std::max(firstSeen, 0) * 4) << scrolled;
        EXPECT_GE(w.end, (lastSeen + 1) * 4) << scrolled;
        EXPECT_LE(w.Size(), GridWindow::Rows(kShape, view, 0) * 4) << scrolled;
    }
}

}  // namespace
