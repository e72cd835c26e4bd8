#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

// Helpers over nlohmann's ordered_json for plain records: members keep their declaration order.
namespace engine::Json {

using Value = nlohmann::ordered_json;

// Deepest nesting TryParse accepts; deeper text is refused so later recursive walks stay safe.
inline constexpr int maxDepth = 256;

// Compact text (no indentation), UTF-8 kept as is; invalid UTF-8 becomes U+FFFD, never throws.
std::string Dump(const Value& j);

// Parses one JSON text (no trailing content, no NUL byte anywhere, no comments); nullopt on any
// error, never throws.
std::optional<Value> TryParse(std::string_view text);

// Typed member readers: when `j` is not an object or the member is missing, null or of the
// wrong type, `out` keeps its value and the reader returns false.
bool ReadInt(const Value& j, std::string_view name, int& out);
bool ReadInt64(const Value& j, std::string_view name, long long& out);
bool ReadBool(const Value& j, std::string_view name, bool& out);
bool ReadFloat(const Value& j, std::string_view name, float& out);
bool ReadString(const Value& j, std::string_view name, std::string& out);

// Calls `each` for every element of an array member; a missing, null or non-array member is
// skipped (returns false).
bool ReadArray(const Value& j, std::string_view name,
               const std::function<void(const Value&)>& each);

// The member `name` of object `j`, or nullptr when there is none.
const Value* Find(const Value& j, std::string_view name);

}  // namespace engine::Json
