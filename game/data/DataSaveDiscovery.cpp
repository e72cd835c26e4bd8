/*
 * Turns the discovery record into JSON and back, using the same list form as the user record.
 */
#include "game/data/DataSaveDiscovery.h"

#include "game/data/DataSaveUser.h"

using engine::Json::Value;

Value DataSaveDiscovery::ToJson() const {
    Value j = Value::object();
    j["discoveredList"] = CreatureListToJson(discoveredList);
    return j;
}

std::optional<DataSaveDiscovery> DataSaveDiscovery::FromJson(const Value& j,
                                                             std::vector<std::string>* repairs) {
    if (!j.is_object()) return std::nullopt;
    DataSaveDiscovery d;
    size_t at = 0;
    engine::Json::ReadArray(j, "discoveredList", [&](const Value& v) {
        // Both numbers must be read and the type must be 0 or 1, so an entry of type 2 is dropped.
        int index = 0, type = -1;
        if (v.is_object() && engine::Json::ReadInt(v, "creatureIndex", index) &&
            engine::Json::ReadInt(v, "type", type) && (type == 0 || type == 1))
            d.discoveredList.push_back({index, MixType(type)});
        else if (repairs)
            repairs->push_back("discoveredList entry " + std::to_string(at) + " is malformed");
        // Counts dropped entries too, so a note gives the position in the stored list.
        ++at;
    });
    return d;
}
