#pragma once
#include <vector>

#include "game/content/AnimalNameEnum.h"
#include "game/screens/creation/pick/AnimalPickScreen.h"

class AnimalUIItem;
class DataUser;
class Mix3AnimalAsset;
struct Mix3AnimalItem;
namespace engine {
class Image;
}  // namespace engine

// Three-animal mixing: a first animal among those of the three-animal creatures, Next, a
// second among its partners, Next, a third that completes a creature with both, Create.
// Every unlocked pick goes through an interstitial, a locked one through a rewarded video.
class ScreenInGameMix3 : public AnimalPickScreen {
public:
    engine::Image* imgThirdAnimalHolder = nullptr;
    engine::Image* imgThirdAnimal = nullptr;

    std::vector<const Mix3AnimalItem*> currentCreatureList;
    bool isSecondStep = false;
    bool isThirdStep = false;

    void OnInit() override;
    void OnShow() override;

    void OnBtnNextClick() override;
    void OnBtnCreateClick() override;
    void OnBtnHomeClick() override;
    void OnBtnSettingClick() override;

    void LoadFirstStepAnimal();
    void LoadSecondStepAnimal();
    void LoadThirdStepAnimal();
    void SetupUIPose();

    MixType PickMode() const override { return MixType::Mix3; }
    std::vector<AnimalNameEnum> PickedSoFar() const override;

    // The animals of the three-animal creatures, each once, in order of first appearance.
    static std::vector<AnimalNameEnum> FirstStepOrder(const Mix3AnimalAsset& catalog);
    // The other animals of the creatures, each once, by identifier, leaving out `picked`.
    static std::vector<AnimalNameEnum> PartnersOf(
        const std::vector<const Mix3AnimalItem*>& creatures,
        const std::vector<AnimalNameEnum>& picked);

protected:
    void PickUnlocked(AnimalUIItem* item, DataUser* user) override;
    void PickUnlockedByVideo(AnimalUIItem* item, DataUser* user) override;

private:
    void HandleSelect(AnimalUIItem* item, DataUser* dataUser);
};
