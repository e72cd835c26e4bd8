#pragma once
#include <string>
#include <string_view>

#include "game/shell/effects/ButtonEffect.h"
#include "game/shell/ui/UiBuild.h"

namespace ui {

// A cell of the mixing and collection grids: a background that takes the tap (with the press
// effect), the picture on it and the selection ring over it, hidden. The cell's component
// (Cell) holds them; the caller binds the button.
template <class Cell>
Cell* GridCell(engine::GameObject* parent, const std::string& name, std::string_view background,
               engine::Vec2 size, engine::Vec2 iconSize) {
    engine::Image* bg = Image(parent, name, background, {0, 0}, size);
    auto* button = bg->gameObject->AddComponent<engine::Button>();
    button->targetGraphic = bg;
    bg->gameObject->AddComponent<ButtonEffect>();
    auto* cell = bg->gameObject->AddComponent<Cell>();
    cell->button = button;
    cell->imgBG = bg;
    cell->imgIcon = Image(bg->gameObject, "imgIcon", "", {0, 0}, iconSize);
    cell->imgIcon->preserveAspect = true;
    cell->imgIcon->raycastTarget = false;
    engine::Image* ring = Image(bg->gameObject, "goSelected", "cell_select", {0, 0}, size);
    ring->raycastTarget = false;
    cell->goSelected = ring->gameObject;
    cell->goSelected->SetActive(false);
    return cell;
}

}  // namespace ui
