#pragma once
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/Json.h"
#include "game/data/CreatureDataItem.h"
#include "game/data/TutorialStepEnum.h"

// The stored user record. startTime is not written (only its text is), as the stored form
// has always been.
struct DataSaveUser {
    std::time_t startTime = 0;
    std::string startTimeString;
    bool isVibrationOn = true;
    bool isMusicOn = true;
    bool isSoundOn = true;
    std::vector<CreatureDataItem> savedCreatureList;
    std::vector<CreatureDataItem> savedFavoriteList;
    std::vector<int> unlockedAnimal;
    TutorialStepEnum TutorialStep = TutorialStepEnum::isNotDoneAnyTutorial;

    engine::Json::Value ToJson() const;
    // Members that are missing, null or of the wrong type keep their defaults; unknown ones
    // are ignored. Entries of the lists that are malformed (a creature whose creatureIndex or
    // type is not a whole number of the int range, a type that is no MixType, an animal that
    // is not an int) are dropped. Each member defaulted or entry dropped, except a missing
    // member, is described in `repairs`. Nothing when the text is not a JSON object.
    static std::optional<DataSaveUser> FromJson(const engine::Json::Value& j,
                                                std::vector<std::string>* repairs = nullptr);

    // When unlockedAnimal names no animal of the catalogue, appends the catalogue's unlocked
    // animals (keeping the values already there); true when it added any.
    bool RepairUnlockedAnimals(const std::vector<int>& catalogueAnimals,
                               const std::vector<int>& catalogueUnlocked);
};

engine::Json::Value CreatureListToJson(const std::vector<CreatureDataItem>& list);
