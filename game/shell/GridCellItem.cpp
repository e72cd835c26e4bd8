/*
 * Switches a grid cell between hidden, shown and selected; the mark is cleared before the cell is
 * shown, so a reused cell does not appear with an old selection.
 */
#include "game/shell/GridCellItem.h"

#include "engine/core/GameObject.h"

void GridCellItem::Select() {
    if (goSelected) goSelected->SetActive(true);
}

bool GridCellItem::ShowUnselected(bool hasData) {
    if (!hasData) {
        gameObject->SetActive(false);
        return false;
    }
    if (goSelected) goSelected->SetActive(false);
    gameObject->SetActive(true);
    return true;
}

bool GridCellItem::DropSelection() {
    if (!gameObject->activeSelf()) return false;
    if (goSelected) goSelected->SetActive(false);
    return true;
}
