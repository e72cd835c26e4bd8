/*
 * Decoding undoes encoding in reverse order, Base64 first and JSON second; the first step that
 * fails sets why, and success leaves why as it was.
 */
#include "engine/prefs/StoredRecord.h"

#include "engine/prefs/Base64.h"

namespace engine {

std::string StoredRecord::Encode(const Json::Value& record) {
    return Base64::Encode(Json::Dump(record));
}

std::optional<Json::Value> StoredRecord::Decode(std::string_view stored, std::string& why) {
    auto bytes = Base64::Decode(stored);
    if (!bytes) {
        why = "is not Base64";
        return std::nullopt;
    }
    auto json = Json::TryParse(*bytes);
    if (!json) {
        why = "is not JSON";
        return std::nullopt;
    }
    return json;
}

}  // namespace engine
