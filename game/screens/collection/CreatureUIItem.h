#pragma once
#include <vector>

#include "game/shell/GridCellItem.h"

struct Mix2AnimalItem;
namespace engine {
class Text;
}

// One cell of the collection grid: the creature's icon on a background of its rarity, and a
// selection frame.
class CreatureUIItem : public GridCellItem {
public:
    // Position of the shown creature in the screen's list of shown creatures; -1 when hidden.
    int dataIndex = -1;
    // The creature's stars (index i lights for star value i+1 and up) and its rarity in words,
    // so the rarity never rests on the background's colour alone.
    std::vector<engine::GameObject*> starList;
    engine::Text* txtRarity = nullptr;

    // Null hides the cell. bgIndex has no effect: the background follows the rarity.
    void SetData(const Mix2AnimalItem* data, int bgIndex = 0);
    // A shown cell drops its selection frame.
    void Refresh();
    const Mix2AnimalItem* Item() const { return item; }

    // The background of a creature: its rarity class minus one (0 Common to 4 Legendary),
    // three-animal creatures known by their three animal ids.
    static int BackgroundIndexOf(const Mix2AnimalItem& creature);

private:
    const Mix2AnimalItem* item = nullptr;
};
