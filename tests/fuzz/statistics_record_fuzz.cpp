// The stored statistics record: Base64, then JSON, then the repairing reader. Whatever it reads
// holds no negative count and no best streak below the current one, and writes back as a
// record that reads again with nothing to repair and the same text. The first byte chooses
// whether the rest is the stored text or the JSON inside it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzFiles.h"
#include "engine/prefs/Base64.h"
#include "engine/prefs/StoredRecord.h"
#include "game/data/DataSaveStatistics.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string stored = (data[0] & 1) ? std::string(rest) : engine::Base64::Encode(rest);
    std::string why;
    auto json = engine::StoredRecord::Decode(stored, why);
    if (!json) {
        fuzz::Check(!why.empty());
        return 0;
    }
    std::vector<std::string> repairs;
    auto record = DataSaveStatistics::FromJson(*json, &repairs);
    if (!record) return 0;
    for (int n : {record->creationsMade, record->fightsWon, record->fightsLost, record->fightsLeft,
                  record->currentWinStreak, record->bestWinStreak, record->bestTeamPower})
        fuzz::Check(n >= 0);
    fuzz::Check(record->bestWinStreak >= record->currentWinStreak);

    const std::string saved = engine::StoredRecord::Encode(record->ToJson());
    auto reread = engine::StoredRecord::Decode(saved, why);
    fuzz::Check(reread.has_value());
    std::vector<std::string> again;
    auto second = DataSaveStatistics::FromJson(*reread, &again);
    fuzz::Check(second.has_value() && again.empty());
    fuzz::Check(engine::StoredRecord::Encode(second->ToJson()) == saved);
    return 0;
}
