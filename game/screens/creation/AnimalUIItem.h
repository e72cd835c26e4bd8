#pragma once
#include "engine/core/Component.h"

struct AnimalItem;
namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

// One animal cell of the mixing grids: the picture, its background, a selection mark and the
// badge that offers a video while the animal is locked.
class AnimalUIItem : public engine::Component {
public:
    engine::GameObject* goWatchAds = nullptr;
    engine::Image* imgIcon = nullptr;
    engine::Image* imgBG = nullptr;
    engine::GameObject* goSelected = nullptr;
    // The cell's own button; the scene binds it to the screen's OnItemClick with this cell.
    engine::Button* button = nullptr;

    // Null hides the cell.
    void SetData(const AnimalItem* data);
    // A shown cell drops its selection mark and shows its badge by the unlocked state again.
    void Refresh();
    void Select();
    // Hides the cell when a three-animal creature uses its animal.
    void CheckShow();
    const AnimalItem* Item() const { return item; }

private:
    void RefreshBadge();
    const AnimalItem* item = nullptr;
};
