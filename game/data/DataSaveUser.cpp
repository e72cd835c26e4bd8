#include "game/data/DataSaveUser.h"

using engine::Json::Value;

Value CreatureListToJson(const std::vector<CreatureDataItem>& list) {
    Value arr = Value::array();
    for (const auto& c : list) {
        Value item = Value::object();
        item["creatureIndex"] = c.creatureIndex;
        item["type"] = int(c.type);
        arr.push_back(std::move(item));
    }
    return arr;
}

Value DataSaveUser::ToJson() const {
    Value j = Value::object();
    j["startTimeString"] = startTimeString;
    j["isVibrationOn"] = isVibrationOn;
    j["isMusicOn"] = isMusicOn;
    j["isSoundOn"] = isSoundOn;
    j["savedCreatureList"] = CreatureListToJson(savedCreatureList);
    j["savedFavoriteList"] = CreatureListToJson(savedFavoriteList);
    Value unlocked = Value::array();
    for (int a : unlockedAnimal) unlocked.push_back(a);
    j["unlockedAnimal"] = std::move(unlocked);
    j["TutorialStep"] = int(TutorialStep);
    return j;
}

namespace {
void ReadCreatureList(const Value& j, const char* name, std::vector<CreatureDataItem>& out) {
    if (!engine::Json::Find(j, name) || !engine::Json::Find(j, name)->is_array()) return;
    out.clear();
    engine::Json::ReadArray(j, name, [&out](const Value& v) {
        if (!v.is_object()) return;  // a malformed entry is dropped, the rest kept
        CreatureDataItem item;
        engine::Json::ReadInt(v, "creatureIndex", item.creatureIndex);
        // A type of no known catalogue is kept as stored, so a later save loses nothing.
        int type = int(item.type);
        if (engine::Json::ReadInt(v, "type", type)) item.type = MixType(type);
        out.push_back(item);
    });
}
}  // namespace

std::optional<DataSaveUser> DataSaveUser::FromJson(const Value& j) {
    if (!j.is_object()) return std::nullopt;
    DataSaveUser d;
    engine::Json::ReadString(j, "startTimeString", d.startTimeString);
    engine::Json::ReadBool(j, "isVibrationOn", d.isVibrationOn);
    engine::Json::ReadBool(j, "isMusicOn", d.isMusicOn);
    engine::Json::ReadBool(j, "isSoundOn", d.isSoundOn);
    ReadCreatureList(j, "savedCreatureList", d.savedCreatureList);
    ReadCreatureList(j, "savedFavoriteList", d.savedFavoriteList);
    if (const Value* u = engine::Json::Find(j, "unlockedAnimal"); u && u->is_array()) {
        engine::Json::ReadArray(j, "unlockedAnimal", [&d](const Value& v) {
            if (v.is_number_integer()) d.unlockedAnimal.push_back(v.get<int>());
        });
    }
    int step = int(d.TutorialStep);
    if (engine::Json::ReadInt(j, "TutorialStep", step) && step >= 0 &&
        step <= int(TutorialStepEnum::isDoneAll))
        d.TutorialStep = TutorialStepEnum(step);
    return d;
}
