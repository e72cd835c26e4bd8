#pragma once
#include "game/shell/GridCellItem.h"

struct AnimalItem;
namespace engine {
class GameObject;
class Text;
}  // namespace engine

// One animal cell of the mixing grids: the picture, its background, a selection mark and the
// badge that offers a video while the animal is locked.
class AnimalUIItem : public GridCellItem {
public:
    engine::GameObject* goWatchAds = nullptr;
    // The corner check of a partner whose creature is found, and the "k / n" of a first pick.
    engine::GameObject* goFound = nullptr;
    engine::GameObject* goFoundCount = nullptr;
    engine::Text* txtFound = nullptr;

    // Null hides the cell.
    void SetData(const AnimalItem* data);
    // A shown cell drops its selection mark and shows its badge by the unlocked state again.
    void Refresh();
    // Hides the cell when a three-animal creature uses its animal.
    void CheckShow();
    const AnimalItem* Item() const { return item; }

private:
    void RefreshBadge();
    const AnimalItem* item = nullptr;
};
