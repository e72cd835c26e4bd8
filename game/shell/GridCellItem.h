#pragma once
#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

// What the cells of the mixing and collection grids share: a picture on a background, a
// selection mark, and the cell's own button, which the scene binds to the screen's
// OnItemClick with this cell.
class GridCellItem : public engine::Component {
public:
    engine::Image* imgIcon = nullptr;
    engine::Image* imgBG = nullptr;
    engine::GameObject* goSelected = nullptr;
    engine::Button* button = nullptr;

    void Select();

protected:
    // Shows the cell unselected, or hides it when it has nothing to show; whether it shows.
    bool ShowUnselected(bool hasData);
    // A shown cell drops its selection mark; whether the cell is shown.
    bool DropSelection();
};
