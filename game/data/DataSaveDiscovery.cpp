#include "game/data/DataSaveDiscovery.h"

#include "game/data/DataSaveUser.h"

using engine::Json::Value;

Value DataSaveDiscovery::ToJson() const {
    Value j = Value::object();
    j["discoveredList"] = CreatureListToJson(discoveredList);
    return j;
}

std::optional<DataSaveDiscovery> DataSaveDiscovery::FromJson(const Value& j) {
    if (!j.is_object()) return std::nullopt;
    DataSaveDiscovery d;
    engine::Json::ReadArray(j, "discoveredList", [&d](const Value& v) {
        if (!v.is_object()) return;
        int index = 0, type = -1;
        if (!engine::Json::ReadInt(v, "creatureIndex", index)) return;
        if (!engine::Json::ReadInt(v, "type", type) || (type != 0 && type != 1)) return;
        d.discoveredList.push_back({index, MixType(type)});
    });
    return d;
}
