#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/prefs/Json.h"

namespace engine {

// The stored form of a data object: Base64 of the UTF-8 bytes of a compact JSON text.
class StoredRecord {
public:
    StoredRecord() = delete;

    static std::string Encode(const Json::Value& record);

    // The JSON value of a stored text, or nothing with the reason in `why` ("is not Base64",
    // "is not JSON"): the whole text must be one JSON value, with no NUL and nothing after it.
    static std::optional<Json::Value> Decode(std::string_view stored, std::string& why);
};

}  // namespace engine
