/*
 * Drives the data objects through their life: at the start each is loaded, given new data if it
 * has none, and initiated; later all are saved on pause and on quit. It also guards stored text
 * that cannot be used as it stands, copying it to a backup key before the original is removed or
 * replaced.
 */
#include "game/data/DataManager.h"

#include <algorithm>

void DataManager::Initiate() {
    engine().DontDestroyOnLoad(gameObject);
    // From here SaveData only puts records into the preference store and notes their keys, without
    // writing to disk.
    holdingSaves_ = true;
    heldKeys_.clear();
    for (GameData* d : gameDatasList) {
        if (!d) continue;
        d->LoadData();
        if (!d->HasData()) {
            d->NewData();
        } else if (d->HasUpdateData()) {
            d->UpdateData();
            Log().Error(d->GetName() + " has Update!!");
        }
        // Each object is loaded and initiated before the next one is touched, so one that reads
        // another here, as DataDiscovery reads DataUser, must stand after it in gameDatasList.
        d->Initiate();
    }
    // Must be off before the loop below, or those saves would be held again and never reach the
    // disk.
    holdingSaves_ = false;
    // The first of these writes every held record; the others find nothing new and write
    // nothing, yet each gets the result of a real save.
    const std::vector<std::string> held = std::move(heldKeys_);
    heldKeys_.clear();
    for (GameData* d : gameDatasList)
        if (d && std::find(held.begin(), held.end(), d->GetName()) != held.end()) d->SaveData();
}

void DataManager::OnApplicationPause(bool paused) {
    if (paused) SaveAllData();
}

void DataManager::OnApplicationQuit() {
    SaveAllData();
}

void DataManager::LoadAllData() {
    for (GameData* d : gameDatasList)
        if (d) d->LoadData();
}

void DataManager::SaveAllData() {
    for (GameData* d : gameDatasList)
        if (d) d->SaveData();
}

engine::SaveResult DataManager::Reported(engine::SaveResult result) {
    if (!result.ok && onSaveFailed) onSaveFailed(result);
    return result;
}

void DataManager::DeleteAllData() {
    for (GameData* d : gameDatasList)
        if (d) d->NewData();
}

// Tries key.corrupt, then key.corrupt2, key.corrupt3 and so on, until a name is free or already
// holds this very value. In the second case held is true and the caller need not write the copy
// again.
std::string DataManager::BackupKeyFor(const std::string& key, const std::string& value,
                                      bool& held) {
    auto& prefs = Prefs();
    std::string backup = key + ".corrupt";
    held = false;
    for (int n = 2; prefs.HasKey(backup); ++n) {
        // A copy already kept (the game stopped before the repaired record was saved).
        if (prefs.GetString(backup) == value) {
            held = true;
            return backup;
        }
        backup = key + ".corrupt" + std::to_string(n);
    }
    return backup;
}

void DataManager::KeepUnreadable(const std::string& key, const std::string& value,
                                 const std::string& why) {
    auto& prefs = Prefs();
    bool held = false;
    const std::string backup = BackupKeyFor(key, value, held);
    if (!held) prefs.SetString(backup, value);
    // With the key gone, the next load finds no record instead of failing on the same value again.
    // The copy is set first, and one save covers both changes.
    prefs.DeleteKey(key);
    prefs.Save();
    Log().Error("Stored " + key + " " + why + "; kept it under " + backup + " and starting anew");
}

void DataManager::SetCreatureInBattle(const std::vector<const CreatureDataInfo*>& listCreature) {
    creatureInBattleList.clear();
    for (const CreatureDataInfo* info : listCreature)
        creatureInBattleList.push_back(info ? std::optional<CreatureDataInfo>(*info)
                                            : std::nullopt);
}

void DataManager::KeepRepaired(const std::string& key, const std::string& value,
                               const std::vector<std::string>& repairs) {
    auto& prefs = Prefs();
    bool held = false;
    const std::string backup = BackupKeyFor(key, value, held);
    if (!held) {
        prefs.SetString(backup, value);
        // On disk before anything saves the repaired record over the original.
        prefs.Save();
    }
    // A few are enough to tell what happened; a record can hold thousands of bad entries.
    constexpr size_t kNamed = 5;
    std::string what;
    // Seven repairs give the first five, parted by "; ", and then "; and 2 more".
    for (size_t i = 0; i < repairs.size() && i < kNamed; ++i)
        what += (what.empty() ? "" : "; ") + repairs[i];
    if (repairs.size() > kNamed)
        what += "; and " + std::to_string(repairs.size() - kNamed) + " more";
    Log().Warning("Stored " + key + " was repaired (" + what + "); kept the original under " +
                  backup);
}
