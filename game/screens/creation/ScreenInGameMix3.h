#pragma once
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/content/AnimalNameEnum.h"
#include "game/screens/creation/AnimalGrid.h"
#include "game/shell/ScreenBase.h"

class AnimalUIItem;
class DataUser;
class Mix3AnimalAsset;
struct AnimalItem;
struct Mix3AnimalItem;
namespace engine {
class GameObject;
class Image;
class ScrollRect;
class Text;
class Transform;
}  // namespace engine

// Three-animal mixing: a first animal among those of the three-animal creatures, Next, a
// second among its partners, Next, a third that completes a creature with both, Create.
// Every unlocked pick goes through an interstitial, a locked one through a rewarded video.
class ScreenInGameMix3 : public ScreenBase {
public:
    static constexpr const char* kPickText = "Pick an animal";
    static constexpr float kPoseSeconds = 0.5f;
    static constexpr float kSmallScale = 0.4f;

    engine::GameObject* goBtnNext = nullptr;
    engine::GameObject* goBtnCreate = nullptr;
    engine::Text* txtName = nullptr;
    engine::Image* imgFirstAnimalHolder = nullptr;
    engine::Image* imgSecondAnimalHolder = nullptr;
    engine::Image* imgThirdAnimalHolder = nullptr;
    engine::Image* imgFirstAnimal = nullptr;
    engine::Image* imgSecondAnimal = nullptr;
    engine::Image* imgThirdAnimal = nullptr;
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
    AnimalGrid::CloneCell cloneCell;
    AnimalGrid::Shape gridShape;

    std::vector<AnimalUIItem*> animalUIItemList;
    std::vector<const AnimalItem*> currentAnimalList;
    std::vector<const Mix3AnimalItem*> currentCreatureList;
    bool isFirstStep = true;
    bool isSecondStep = false;
    bool isThirdStep = false;
    bool canShowBtnCreate = true;

    void OnInit() override;
    void OnShow() override;

    void OnItemClick(AnimalUIItem* item);
    void OnBtnNextClick();
    void OnBtnCreateClick();
    void OnBtnHomeClick();
    void OnBtnSettingClick();
    void RefreshUI();
    void ResetTempData();

    void LoadFirstStepAnimal();
    void LoadSecondStepAnimal();
    void LoadThirdStepAnimal();
    void SetupUIPose();

    // The animals of the three-animal creatures, each once, in order of first appearance.
    static std::vector<AnimalNameEnum> FirstStepOrder(const Mix3AnimalAsset& catalog);
    // The other animals of the creatures, each once, by identifier, leaving out `picked`.
    static std::vector<AnimalNameEnum> PartnersOf(const std::vector<const Mix3AnimalItem*>& creatures,
                                                  const std::vector<AnimalNameEnum>& picked);

private:
    void HandleSelect(AnimalUIItem* item, DataUser* dataUser);
    void FillGrid();
    void SetSlot(engine::Image* picture, engine::Image* holder, const engine::Sprite& plate);
};
