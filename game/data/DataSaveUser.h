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
    // are ignored. Nothing when the text is not a JSON object.
    static std::optional<DataSaveUser> FromJson(const engine::Json::Value& j);
};

engine::Json::Value CreatureListToJson(const std::vector<CreatureDataItem>& list);
