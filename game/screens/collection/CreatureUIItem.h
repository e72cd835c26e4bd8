#pragma once
#include "engine/core/Component.h"

struct Mix2AnimalItem;
namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

// One cell of the collection grid: the creature's icon on a background of its rarity, and a
// selection frame.
class CreatureUIItem : public engine::Component {
public:
    engine::Image* imgIcon = nullptr;
    engine::Image* imgBG = nullptr;
    engine::GameObject* goSelected = nullptr;
    // The cell's own button; the scene binds it to the screen's OnItemClick with this cell.
    engine::Button* button = nullptr;
    // Position of the shown creature in the screen's list of shown creatures; -1 when hidden.
    int dataIndex = -1;

    // Null hides the cell. bgIndex has no effect: the background follows the rarity.
    void SetData(const Mix2AnimalItem* data, int bgIndex = 0);
    // A shown cell drops its selection frame.
    void Refresh();
    void Select();
    const Mix2AnimalItem* Item() const { return item; }

    // The background of a creature: its rarity class minus one (0 Common to 4 Legendary),
    // three-animal creatures known by their three animal ids.
    static int BackgroundIndexOf(const Mix2AnimalItem& creature);

private:
    const Mix2AnimalItem* item = nullptr;
};
