#pragma once
#include "game/content/AnimalNameEnum.h"
#include "game/content/MixType.h"
#include "game/data/DataSaveUser.h"
#include "game/data/GameData.h"

// Owner of the user record; every change through its operations is saved at once. The picked
// animals of the creature being made live here in memory only.
class DataUser : public GameData {
public:
    DataSaveUser dataSave;
    DataSaveUser& DataSave() { return dataSave; }
    AnimalNameEnum firstAnimal = AnimalNameEnum::None;
    AnimalNameEnum secondAnimal = AnimalNameEnum::None;
    AnimalNameEnum thirdAnimal = AnimalNameEnum::None;

    void NewData() override;
    engine::SaveResult SaveData() override;
    void LoadData() override;

    bool HasMusic() const { return dataSave.isMusicOn; }
    bool HasSound() const { return dataSave.isSoundOn; }
    bool HasVibration() const { return dataSave.isVibrationOn; }
    void SetMusic(bool on);
    void SetSound(bool on);
    void SetVibration(bool on);

    // First-run progress: moves the step from `from` to `to` and saves (unless a write that
    // follows at once will carry it), only while the player is at `from`; reports whether it
    // moved.
    TutorialStepEnum TutorialStep() const { return dataSave.TutorialStep; }
    bool IsTutorialAt(TutorialStepEnum step) const { return dataSave.TutorialStep == step; }
    bool AdvanceTutorial(TutorialStepEnum from, TutorialStepEnum to, bool save = true);

    bool IsUnlockedAnimal(int animalTypeIndex) const;
    void UnlockAnimal(int index);

    void SetFirstAnimal(AnimalNameEnum a) { firstAnimal = a; }
    void SetSecondAnimal(AnimalNameEnum a) { secondAnimal = a; }
    void SetThirdAnimal(AnimalNameEnum a) { thirdAnimal = a; }

    void AddCurrentToFavorite(int index, MixType mixType);
    bool IsAddedToFavorite(int index, MixType mixType) const;
    bool AddCurrentToSaved(int index, MixType mixType);
    void RemoveCurrentFromSaved(int index, MixType mixType);
    bool IsAddedToSaved(int index, MixType mixType) const;

    // How the last write of the record went (a change that failed to reach the disk stays in
    // memory and goes out with the next one).
    const engine::SaveResult& LastSave() const { return lastSave_; }

private:
    std::vector<int> CatalogueUnlocked() const;
    engine::SaveResult lastSave_{true, {}, {}};
    std::vector<int> CatalogueAnimals() const;
};

// The platform's general date-and-time text: short date, then long time.
std::string GeneralDateTimeText(std::time_t t);
