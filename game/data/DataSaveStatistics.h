#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/Json.h"

// The stored counters of the player's progress. Kept apart from the user record so that
// record keeps its shape; the discovered creatures are counted from their own record.
struct DataSaveStatistics {
    int creationsMade = 0;
    int fightsWon = 0;
    int fightsLost = 0;
    // Fights the player went home from before they ended: neither won nor lost.
    int fightsLeft = 0;
    int currentWinStreak = 0;
    int bestWinStreak = 0;
    int bestTeamPower = 0;

    engine::Json::Value ToJson() const;
    // A member missing, of the wrong type or negative reads as 0 (and is noted in `repairs`),
    // as does a best streak below the current one; nothing when the text is not a JSON object.
    static std::optional<DataSaveStatistics> FromJson(const engine::Json::Value& j,
                                                      std::vector<std::string>* repairs = nullptr);
};
