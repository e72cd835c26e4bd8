#pragma once
#include <vector>

#include "game/content/AnimalNameEnum.h"
#include "game/screens/creation/pick/AnimalPickScreen.h"

class AnimalUIItem;
class DataUser;
class MainTutorialController;
class Mix2AnimalAsset;

// Two-animal mixing: pick a first animal from the catalogue grid, Next, pick a partner among
// the animals that make a creature with it, Create. Locked animals unlock with a rewarded video.
class ScreenInGame : public AnimalPickScreen {
public:
    MainTutorialController* tutorial = nullptr;

    void OnInit() override;
    void OnShow() override;
    void OnHide() override;

    void OnBtnNextClick() override;
    void OnBtnCreateClick() override;
    void OnBtnHomeClick() override;
    void OnBtnSettingClick() override;

    void LoadFirstStepAnimal();
    void LoadSecondStepAnimal();
    void SetupUIPose();

    MixType PickMode() const override { return MixType::Mix2; }
    std::vector<AnimalNameEnum> PickedSoFar() const override;

    // The partners offered for the first animal, in grid order: every other animal of the
    // creatures that hold it, once each, by identifier, with ROBOT, ROBOT2 and GRIMACE moved to
    // their places.
    static std::vector<AnimalNameEnum> PartnerOrder(AnimalNameEnum first,
                                                    const Mix2AnimalAsset& catalog);

protected:
    void PickUnlocked(AnimalUIItem* item, DataUser* user) override;
    void PickUnlockedByVideo(AnimalUIItem* item, DataUser* user) override;

private:
    void UnlockHandle(AnimalUIItem* item, DataUser* user);
    void ShowHandAtFirstCell();
};
