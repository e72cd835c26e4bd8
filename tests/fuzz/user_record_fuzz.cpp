// The stored user record: Base64, then JSON, then the repairing reader. Whatever it reads
// writes back as a record that reads again with nothing to repair and the same text (a type of
// no known catalogue included: it is kept as stored). The first
// byte chooses whether the rest is the stored text itself or the JSON inside it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/Base64.h"
#include "engine/prefs/StoredRecord.h"
#include "game/data/DataSaveUser.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

// The default catalogue's animals (DOG, CAT, FOWL; CAT locked).
const std::vector<int> kAnimals = {12, 13, 14};
const std::vector<int> kUnlocked = {12, 14};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string stored = (data[0] & 1) ? std::string(rest) : engine::Base64::Encode(rest);
    std::string why;
    auto json = engine::StoredRecord::Decode(stored, why);
    if (!json) {
        Check(!why.empty());
        return 0;
    }
    std::vector<std::string> repairs;
    auto record = DataSaveUser::FromJson(*json, &repairs);
    if (!record) return 0;
    Check(int(record->TutorialStep) >= 0 && int(record->TutorialStep) <= 6);
    // A list entry's type is any whole number: one of no known catalogue stays as stored (the
    // round trip below holds it to that).
    const size_t before = record->unlockedAnimal.size();
    if (record->RepairUnlockedAnimals(kAnimals, kUnlocked))
        Check(record->unlockedAnimal.size() > before);
    bool known = false;
    for (int a : record->unlockedAnimal)
        for (int k : kAnimals) known = known || a == k;
    Check(known);

    const std::string saved = engine::StoredRecord::Encode(record->ToJson());
    auto reread = engine::StoredRecord::Decode(saved, why);
    Check(reread.has_value());
    std::vector<std::string> again;
    auto second = DataSaveUser::FromJson(*reread, &again);
    Check(second.has_value() && again.empty());
    Check(engine::StoredRecord::Encode(second->ToJson()) == saved);
    return 0;
}
