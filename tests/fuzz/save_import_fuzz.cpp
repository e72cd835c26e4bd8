// A save file handed in for import: read whole, refused with a reason or taken. Whatever is
// taken writes back as a file that reads again to the same records, and its records, stored
// as the game stores them, read back with nothing to repair.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/StoredRecord.h"
#include "game/data/DataSaveDiscovery.h"
#include "game/data/DataSaveUser.h"
#include "game/data/SaveTransfer.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

// Most inputs fail the checksum; the first byte set fixes it, so the record checks are
// reached too.
std::string WithFixedChecksum(std::string_view text) {
    auto j = engine::Json::TryParse(text);
    if (!j || !j->is_object()) return std::string(text);
    auto it = j->find("content");
    if (it == j->end()) return std::string(text);
    (*j)["checksum"] = SaveTransfer::ChecksumOf(*it);
    return engine::Json::Dump(*j);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string text = (data[0] & 1) ? WithFixedChecksum(rest) : std::string(rest);
    std::string why;
    auto progress = SaveTransfer::Read(text, why);
    if (!progress) {
        Check(!why.empty());
        return 0;
    }
    Check(progress->user.is_object() && progress->discovery.is_object());
    Check(progress->savedCreatures >= 0 && progress->discovered >= 0);

    // As stored, each record reads with nothing to repair.
    std::vector<std::string> repairs;
    auto user = engine::StoredRecord::Decode(engine::StoredRecord::Encode(progress->user), why);
    Check(user.has_value());
    Check(DataSaveUser::FromJson(*user, &repairs).has_value() && repairs.empty());
    auto discovery =
        engine::StoredRecord::Decode(engine::StoredRecord::Encode(progress->discovery), why);
    Check(discovery.has_value());
    Check(DataSaveDiscovery::FromJson(*discovery, &repairs).has_value() && repairs.empty());

    // Written again, it reads again to the same records.
    auto again = SaveTransfer::Read(SaveTransfer::Write(*progress), why);
    Check(again.has_value());
    Check(again->user == progress->user && again->discovery == progress->discovery);
    Check(again->statistics == progress->statistics && again->savedAt == progress->savedAt);
    return 0;
}
