#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/content/AnimalNameEnum.h"
#include "game/content/MixType.h"
#include "game/shell/ScreenBase.h"
#include "game/shell/ui/CellGrid.h"

class AnimalUIItem;
class DataUser;
struct AnimalItem;
namespace engine {
class GameObject;
class Image;
class ScrollRect;
class Text;
class Transform;
class Tween;
}  // namespace engine

// What the two- and three-animal mixing screens share: the grid of animal cells, the slot
// plates the picks go on, Next and Create, and the moves of the slots between the steps.
class AnimalPickScreen : public ScreenBase {
public:
    using CloneCell =
        std::function<AnimalUIItem*(engine::GameObject* parent, const std::string& name)>;

    static constexpr const char* kPickText = "Pick an animal";
    static constexpr float kPoseSeconds = 0.5f;
    static constexpr float kSmallScale = 0.4f;

    engine::GameObject* goBtnNext = nullptr;
    engine::GameObject* goBtnCreate = nullptr;
    engine::Text* txtName = nullptr;
    engine::Image* imgFirstAnimalHolder = nullptr;
    engine::Image* imgSecondAnimalHolder = nullptr;
    engine::Image* imgFirstAnimal = nullptr;
    engine::Image* imgSecondAnimal = nullptr;
    engine::Transform* tfFirstAnimal1 = nullptr;
    engine::Transform* tfFirstAnimal2 = nullptr;
    engine::Transform* tfSecondAnimal1 = nullptr;
    engine::Transform* tfSecondAnimal2 = nullptr;
    engine::Sprite defaultAnimalSprite;
    AnimalUIItem* cellItem = nullptr;
    engine::Sprite sprPlatePurple;
    engine::Sprite sprPlateGreen;
    engine::ScrollRect* scrollContent = nullptr;

    // Makes a clone of the template cell, bound to OnItemClick; the scene supplies it.
    CloneCell cloneCell;
    // The grid the shown cells are arranged in.
    CellGrid gridShape;

    std::vector<AnimalUIItem*> animalUIItemList;
    std::vector<const AnimalItem*> currentAnimalList;
    bool isFirstStep = true;
    bool canShowBtnCreate = true;

    // A cell's tap: the animal's click sound, then an unlocked animal is picked, a locked one
    // is unlocked by a rewarded video and then picked.
    void OnItemClick(AnimalUIItem* item);
    virtual void OnBtnNextClick() = 0;
    virtual void OnBtnCreateClick() = 0;
    virtual void OnBtnHomeClick() = 0;
    virtual void OnBtnSettingClick() = 0;
    void RefreshUI();
    void ResetTempData();

    // The screen's mode and the animals picked before the grid's step, for the found marks.
    virtual MixType PickMode() const = 0;
    virtual std::vector<AnimalNameEnum> PickedSoFar() const = 0;

protected:
    // The pick of an animal the player has (from OnItemClick).
    virtual void PickUnlocked(AnimalUIItem* item, DataUser* user) = 0;
    // The pick once the video has unlocked the animal (the unlock itself is kept in any case).
    virtual void PickUnlockedByVideo(AnimalUIItem* item, DataUser* user) = 0;
    // The base OnInit, the template cell hidden and the lists emptied.
    void InitGrid();
    // Grows the pool of cells to currentAnimalList (clones of the template), gives each cell
    // its animal (a null one hides its cell) and hides the cells beyond the list, arranges
    // them, plays View_list and scrolls to the top. With hideThreeAnimalOnes every filled cell
    // hides itself when a three-animal creature uses its animal. `owner` names the screen in
    // the log.
    void FillGrid(bool hideThreeAnimalOnes, const char* owner);
    // Shows the pick on the grid and in txtName, with Next and Create hidden; the picked animal.
    const AnimalItem* ShowPick(AnimalUIItem* item);
    // The slot's picture back to the empty one, on the given plate.
    void SetSlot(engine::Image* picture, engine::Image* holder, const engine::Sprite& plate);

    static void SetActive(engine::GameObject* g, bool on);
    static engine::Transform* TransformOf(engine::Image* img);
    // Stops the slot's tweens, hides it and shrinks it to nothing, ready to grow in again.
    static void Stow(engine::Transform* slot);
    // Stops the slot's tweens and puts it at its place at full size.
    static void PlaceAt(engine::Transform* slot, engine::Transform* place);
    // Shows the slot and grows it to full size over the pose time.
    static void GrowIn(engine::Transform* slot);
    // Moves the slot to its place beside the plates (if any) and shrinks it over the pose
    // time; the shrinking tween, for a continuation (none without a slot).
    static engine::Tween MoveAside(engine::Transform* slot, engine::Transform* place);

private:
    // Counts the grid's fills (each step and each visit fills it): a rewarded pick checks
    // that the grid it was asked from is still the one on show.
    int gridFills_ = 0;
};
