#include "game/data/DataSaveUser.h"

#include <algorithm>
#include <limits>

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

using Repairs = std::vector<std::string>;

void Note(Repairs* repairs, std::string what) {
    if (repairs) repairs->push_back(std::move(what));
}

// Whether the member is there: a missing one simply keeps its default, one that is there but
// cannot be used is a repair.
bool Present(const Value& j, const char* name) {
    return engine::Json::Find(j, name) != nullptr;
}

// A whole number inside the int range; a fraction, a text or a wider number is not one.
bool IntValue(const Value* v, int& out) {
    if (!v || !v->is_number_integer()) return false;
    if (v->is_number_unsigned()) {
        const auto u = v->get<unsigned long long>();
        if (u > unsigned(std::numeric_limits<int>::max())) return false;
        out = int(u);
        return true;
    }
    const auto i = v->get<long long>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return false;
    out = int(i);
    return true;
}

bool EntryInt(const Value& entry, const char* name, int& out) {
    return IntValue(engine::Json::Find(entry, name), out);
}

void ReadCreatureList(const Value& j, const char* name, std::vector<CreatureDataItem>& out,
                      Repairs* repairs) {
    const Value* list = engine::Json::Find(j, name);
    if (!list) return;
    if (!list->is_array()) return Note(repairs, std::string(name) + " is not a list");
    out.clear();
    size_t at = 0;
    for (const Value& v : *list) {
        // A malformed entry is dropped, the rest kept: a guessed creature would be written
        // back as if the player had saved it.
        // A whole-number type of no known catalogue is kept as stored, so a later save loses
        // nothing.
        CreatureDataItem item;
        int type = -1;
        if (v.is_object() && EntryInt(v, "creatureIndex", item.creatureIndex) &&
            EntryInt(v, "type", type)) {
            item.type = MixType(type);
            out.push_back(item);
        } else {
            Note(repairs, std::string(name) + " entry " + std::to_string(at) + " is malformed");
        }
        ++at;
    }
}

void ReadBool(const Value& j, const char* name, bool& out, Repairs* repairs) {
    if (!engine::Json::ReadBool(j, name, out) && Present(j, name))
        Note(repairs, std::string(name) + " is not true or false");
}

}  // namespace

std::optional<DataSaveUser> DataSaveUser::FromJson(const Value& j, Repairs* repairs) {
    if (!j.is_object()) return std::nullopt;
    DataSaveUser d;
    if (!engine::Json::ReadString(j, "startTimeString", d.startTimeString) &&
        Present(j, "startTimeString"))
        Note(repairs, "startTimeString is not a text");
    ReadBool(j, "isVibrationOn", d.isVibrationOn, repairs);
    ReadBool(j, "isMusicOn", d.isMusicOn, repairs);
    ReadBool(j, "isSoundOn", d.isSoundOn, repairs);
    ReadCreatureList(j, "savedCreatureList", d.savedCreatureList, repairs);
    ReadCreatureList(j, "savedFavoriteList", d.savedFavoriteList, repairs);
    if (const Value* u = engine::Json::Find(j, "unlockedAnimal"); u && u->is_array()) {
        size_t at = 0;
        for (const Value& v : *u) {
            // Whole numbers in the int range only: a wider one would wrap to another animal.
            int value = 0;
            if (IntValue(&v, value))
                d.unlockedAnimal.push_back(value);
            else
                Note(repairs, "unlockedAnimal entry " + std::to_string(at) + " is not an animal");
            ++at;
        }
    } else if (u) {
        Note(repairs, "unlockedAnimal is not a list");
    }
    int step = int(d.TutorialStep);
    const Value* s = engine::Json::Find(j, "TutorialStep");
    if (IntValue(s, step) && step >= 0 && step <= int(TutorialStepEnum::isDoneAll))
        d.TutorialStep = TutorialStepEnum(step);
    else if (s)
        Note(repairs, "TutorialStep " + engine::Json::Dump(*s) + " is not a tutorial step");
    return d;
}

bool DataSaveUser::RepairUnlockedAnimals(const std::vector<int>& catalogueAnimals,
                                         const std::vector<int>& catalogueUnlocked) {
    // With no animal of the catalogue in the set, nothing could be picked without an
    // advertisement: the catalogue's free animals come back, and unknown values stay (a newer
    // catalogue may know them).
    for (int a : unlockedAnimal)
        if (std::find(catalogueAnimals.begin(), catalogueAnimals.end(), a) !=
            catalogueAnimals.end())
            return false;
    bool added = false;
    for (int a : catalogueUnlocked)
        if (std::find(unlockedAnimal.begin(), unlockedAnimal.end(), a) == unlockedAnimal.end()) {
            unlockedAnimal.push_back(a);
            added = true;
        }
    return added;
}
