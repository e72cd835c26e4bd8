#include "game/data/DataManager.h"

void DataManager::Initiate() {
    engine().DontDestroyOnLoad(gameObject);
    for (GameData* d : gameDatasList) {
        if (!d) continue;
        d->LoadData();
        if (!d->HasData()) {
            d->NewData();
        } else if (d->HasUpdateData()) {
            d->UpdateData();
            Log().Error(d->GetName() + " has Update!!");
        }
        d->Initiate();
    }
}

void DataManager::OnApplicationPause(bool paused) {
    if (paused) SaveAllData();
}

void DataManager::OnApplicationQuit() { SaveAllData(); }

void DataManager::LoadAllData() {
    for (GameData* d : gameDatasList)
        if (d) d->LoadData();
}

void DataManager::SaveAllData() {
    for (GameData* d : gameDatasList)
        if (d) d->SaveData();
}

void DataManager::DeleteAllData() {
    for (GameData* d : gameDatasList)
        if (d) d->NewData();
}

void DataManager::KeepUnreadable(const std::string& key, const std::string& value,
                                 const std::string& why) {
    auto& prefs = Prefs();
    std::string backup = key + ".corrupt";
    for (int n = 2; prefs.HasKey(backup); ++n) backup = key + ".corrupt" + std::to_string(n);
    prefs.SetString(backup, value);
    prefs.DeleteKey(key);
    prefs.Save();
    Log().Error("Stored " + key + " " + why + "; kept it under " + backup + " and starting anew");
}

void DataManager::SetCreatureInBattle(const std::vector<const CreatureDataInfo*>& listCreature) {
    creatureInBattleList.clear();
    for (const CreatureDataInfo* info : listCreature)
        creatureInBattleList.push_back(info ? std::optional<CreatureDataInfo>(*info) : std::nullopt);
}
