#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/Json.h"
#include "game/data/CreatureDataItem.h"

// The stored record of the creatures the player has revealed, oldest first, each once. Kept
// apart from the user record so that record keeps its shape.
struct DataSaveDiscovery {
    std::vector<CreatureDataItem> discoveredList;

    engine::Json::Value ToJson() const;
    // Entries that are not objects, or name no catalogue type, are dropped (and noted in
    // `repairs`); nothing when the text is not a JSON object.
    static std::optional<DataSaveDiscovery> FromJson(const engine::Json::Value& j,
                                                     std::vector<std::string>* repairs = nullptr);
};
