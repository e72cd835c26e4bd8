#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "game/content/MixType.h"
#include "game/shell/ScreenBase.h"

namespace engine {
class GameObject;
class Image;
class ParticleEffect;
class Text;
class Transform;
}  // namespace engine
struct Mix2AnimalItem;
class DataUser;
class MainTutorialController;
class RarityUIItem;
class RevealSkip;

// The result reveal: looks up the creature the picked animals make, stages its reveal with
// the rarity stars, then offers saving, the favourite mark, its texts and the ways on.
class ScreenResult : public ScreenBase {
public:
    // Names the layout gives and the tutorial and the scripts find (the header's are
    // ui::kBtnHome and ui::kBtnSetting).
    static constexpr const char* kBtnFavorite = "btnFavorite";
    static constexpr const char* kBtnInfo = "btnInfo";
    static constexpr const char* kBtnMix3 = "btnMix3";
    engine::ParticleEffect* fxMixing = nullptr;
    engine::ParticleEffect* fxResult = nullptr;
    engine::ParticleEffect* fxWin = nullptr;
    engine::Image* imgFirstAnimal = nullptr;
    engine::Image* imgSecondAnimal = nullptr;
    engine::Image* imgThirdAnimal = nullptr;
    engine::Image* imgFirstAnimalHolder = nullptr;
    engine::Image* imgSecondAnimalHolder = nullptr;
    engine::Image* imgThirdAnimalHolder = nullptr;
    engine::Image* imgCreatureHolder = nullptr;
    engine::Image* imgCreature = nullptr;
    RarityUIItem* rarityUIItem = nullptr;
    engine::GameObject* goShowFirstContent = nullptr;
    engine::GameObject* goShowLaterContent = nullptr;
    std::vector<engine::Transform*> tfShowFirstList;
    std::vector<engine::Transform*> tfShowLaterList;
    engine::Text* txtAnimalName = nullptr;
    engine::Text* txtCreatureName = nullptr;
    engine::GameObject* goAddedFavorite = nullptr;
    engine::Transform* tfBtnSave = nullptr;
    engine::Transform* tfBtnCreate = nullptr;
    engine::Transform* tfBtnBattle = nullptr;
    // "New!" on the creature the first time it is revealed.
    engine::GameObject* goNewCreature = nullptr;
    // Takes the tap that skips a reveal of a creature already discovered.
    RevealSkip* revealSkip = nullptr;
    // What the last load found: a creature, and whether it was discovered before this reveal.
    bool revealLoaded = false;
    bool revealOfKnown = false;

    // The catalogue's entry on show (a three-animal one in Mix3 mode); null until a load finds one.
    const Mix2AnimalItem* currentCreature = nullptr;
    MixType mixType = MixType::Mix2;
    engine::Vec3 cachedFirstPos{};
    engine::Vec3 cachedSecondPos{};
    engine::Vec3 cachedThirdPos{};
    float fxMixingScale = 1.f;
    MainTutorialController* tutorial = nullptr;
    engine::RoutineHandle revealRoutine;

    void SetMixType(MixType type) { mixType = type; }

    void OnInit() override;
    void Receive(const HandOver& what) override;
    void OnShow() override;
    void OnHide() override;

    void LoadAnimalData();
    // At the creature's pop: records it as discovered and shows "New!" when it was not yet.
    void RecordDiscovery();
    engine::Routine IEShowResult();
    engine::Routine IEShowAnimals();
    engine::Routine IEMergeAnimals();
    engine::Routine IEGrowMixing();
    engine::Routine IEHideAnimals();
    engine::Routine IEShrinkMixing();
    engine::Routine IEFlash();
    engine::Routine IERevealSound();
    engine::Routine IEPopCreature();
    engine::Routine IEShowStars();
    engine::Routine IEShowActions();
    void ShowOffers();

    void OnBtnSaveClick();
    void OnBtnFavoriteClick();
    void OnBtnInfoClick();
    // Draws the creature's share card into the data folder.
    void OnBtnShareClick();
    void OnBtnMix3Click();
    void OnBtnSettingClick();
    void OnBtnHomeClick();
    void OnBtnCreateMoreClick();
    void OnBtnBattleClick();

    void ShowTutorialAtCreate();
    void ShowTutorialAtBattle();

private:
    // Save, Favourite and Information need a creature; logs and says no when there is none.
    bool HasCreature(const char* action);
    void ShowHandAt(engine::Transform* target);
    void HideHand();
    engine::Image* Holder(int i) const;
    // The creature this reveal found (null when its lookup failed), recorded at its pop.
    const Mix2AnimalItem* revealed_ = nullptr;
};
