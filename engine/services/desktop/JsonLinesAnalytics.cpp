/*
 * Turns each analytics event into one JSON line, stamped with real time since startup, in the
 * shared log.
 */
#include "engine/services/desktop/JsonLinesAnalytics.h"

#include "engine/core/Engine.h"

namespace engine {

void JsonLinesAnalytics::LogEvent(const std::string& name, const Json::Value& params) {
    Json::Value line = Json::Value::object();
    line["service"] = "analytics";
    line["time"] = engine_.time().realtimeSinceStartup();
    line["event"] = name;
    // Null or array parameters are replaced by an empty object.
    line["params"] = params.is_object() ? params : Json::Value::object();
    file_->Append(line);
}

}  // namespace engine
