// The stored record of discovered creatures: Base64, then JSON, then the repairing reader.
// Whatever it reads writes back as a record that reads again with nothing to repair and the
// same text. The first byte chooses whether the rest is the stored text or the JSON inside it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzFiles.h"
#include "engine/prefs/Base64.h"
#include "engine/prefs/StoredRecord.h"
#include "game/data/DataSaveDiscovery.h"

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
    auto record = DataSaveDiscovery::FromJson(*json, &repairs);
    if (!record) return 0;
    for (const auto& entry : record->discoveredList)
        fuzz::Check(entry.type == MixType::Mix2 || entry.type == MixType::Mix3);

    const std::string saved = engine::StoredRecord::Encode(record->ToJson());
    auto reread = engine::StoredRecord::Decode(saved, why);
    fuzz::Check(reread.has_value());
    std::vector<std::string> again;
    auto second = DataSaveDiscovery::FromJson(*reread, &again);
    fuzz::Check(second.has_value() && again.empty());
    fuzz::Check(second->discoveredList.size() == record->discoveredList.size());
    fuzz::Check(engine::StoredRecord::Encode(second->ToJson()) == saved);
    return 0;
}
