/*
 * Writes attribution events and ad revenue as JSON lines to the log shared with analytics; the
 * "service" field tells the two sources apart.
 */
#include "engine/services/desktop/JsonLinesAttribution.h"

#include "engine/core/Engine.h"

namespace engine {

void JsonLinesAttribution::TrackEvent(const std::string& name) {
    Json::Value line = Json::Value::object();
    line["service"] = "attribution";
    line["time"] = engine_.time().realtimeSinceStartup();
    line["event"] = name;
    file_->Append(line);
}

// Revenue goes under the fixed event name "ad_revenue" with its details in "params", a key that
// lines from TrackEvent do not have.
void JsonLinesAttribution::TrackAdRevenue(const AdRevenue& r) {
    Json::Value line = Json::Value::object();
    line["service"] = "attribution";
    line["time"] = engine_.time().realtimeSinceStartup();
    line["event"] = "ad_revenue";
    line["params"] = {{"platform", r.platform}, {"network", r.network},     {"ad_unit", r.adUnit},
                      {"format", r.format},     {"placement", r.placement}, {"value", r.value},
                      {"currency", r.currency}};
    file_->Append(line);
}

}  // namespace engine
