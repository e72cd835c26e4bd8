#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"
#include "game/content/AnimalNameEnum.h"
#include "game/shell/ScreenBase.h"

class AnimalUIItem;
class DataUser;
class MainTutorialController;
class Mix2AnimalAsset;
struct AnimalItem;
namespace engine {
class GameObject;
class Image;
class ScrollRect;
class Text;
class Transform;
}  // namespace engine

// Two-animal mixing: pick a first animal from the catalogue grid, Next, pick a partner among
// the animals that make a creature with it, Create. Locked animals unlock with a rewarded video.
class ScreenInGame : public ScreenBase {
public:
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

    // Makes a clone of the template cell under the given parent, named as given, with its
    // button bound to OnItemClick; the scene supplies it with the template.
    std::function<AnimalUIItem*(engine::GameObject* parent, const std::string& name)> cloneCell;
    // The grid the shown cells are arranged in, row by row from the top of the content.
    int gridColumns = 4;
    engine::Vec2 gridCellSize{230, 230};
    engine::Vec2 gridSpacing{20, 20};
    float gridPadding = 20.f;

    std::vector<AnimalUIItem*> animalUIItemList;
    std::vector<const AnimalItem*> currentAnimalList;
    bool isFirstStep = true;
    bool canShowBtnCreate = true;
    MainTutorialController* tutorial = nullptr;

    void OnInit() override;
    void OnShow() override;
    void OnHide() override;

    void OnItemClick(AnimalUIItem* item);
    void OnBtnNextClick();
    void OnBtnCreateClick();
    void OnBtnHomeClick();
    void OnBtnSettingClick();
    void RefreshUI();
    void ResetTempData();

    void LoadFirstStepAnimal();
    void LoadSecondStepAnimal();
    void SetupUIPose();

    // The partners offered for the first animal, in grid order: every other animal of the
    // creatures that hold it, once each, by identifier, with ROBOT, ROBOT2 and GRIMACE moved to
    // their places.
    static std::vector<AnimalNameEnum> PartnerOrder(AnimalNameEnum first,
                                                    const Mix2AnimalAsset& catalog);

private:
    void UnlockHandle(AnimalUIItem* item, DataUser* user);
    void FillGrid(const std::vector<const AnimalItem*>& animals, bool hideThreeAnimalOnes);
    void ArrangeGrid();
    void ShowHandAtFirstCell();
};
