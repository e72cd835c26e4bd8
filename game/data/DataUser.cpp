/*
 * Changes the user record in memory and writes it out whole, keeping the result of the last write
 * in lastSave_. The setters and list operations share one pattern: check whether anything would
 * change, edit dataSave, then call SaveData. NewData and LoadData also depend on the animal
 * catalogue, which supplies the starting animals and the check on a loaded list.
 */
#include "game/data/DataUser.h"

#include <algorithm>

#include "game/content/AnimalAsset.h"
#include "game/data/DataManager.h"

namespace {
// Gives the first entry with this index, whatever its mix type, or end() when there is none.
auto FindIndex(const std::vector<CreatureDataItem>& list, int index) {
    return std::find_if(list.begin(), list.end(),
                        [index](const CreatureDataItem& c) { return c.creatureIndex == index; });
}
}  // namespace

std::string GeneralDateTimeText(std::time_t t) {
    std::tm tm{};
    localtime_r(&t, &tm);
    // Hours 0 and 12 both show as 12, told apart by AM and PM; 13 shows as 1 PM.
    int hour12 = tm.tm_hour % 12 == 0 ? 12 : tm.tm_hour % 12;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%d/%d/%d %d:%02d:%02d %s", tm.tm_mon + 1, tm.tm_mday,
                  tm.tm_year + 1900, hour12, tm.tm_min, tm.tm_sec, tm.tm_hour < 12 ? "AM" : "PM");
    return buf;
}

std::vector<int> DataUser::CatalogueUnlocked() const {
    std::vector<int> out;
    auto* dm = DataManager::Instance();
    auto* animals = dm ? dm->GetAsset<AnimalAsset>() : nullptr;
    if (!animals) return out;
    for (const auto& a : animals->dataList)
        if (!a.isLock) out.push_back(int(a.AnimalId));
    return out;
}

// Locked animals are included: LoadData uses this list to tell which stored ids the catalogue
// knows at all.
std::vector<int> DataUser::CatalogueAnimals() const {
    std::vector<int> out;
    auto* dm = DataManager::Instance();
    auto* animals = dm ? dm->GetAsset<AnimalAsset>() : nullptr;
    if (!animals) return out;
    for (const auto& a : animals->dataList) out.push_back(int(a.AnimalId));
    return out;
}

// The record is built aside and then replaces the old one, so nothing of the earlier progress
// remains. The animal catalogue must be available by now, or the new record starts with no
// unlocked animal.
void DataUser::NewData() {
    DataSaveUser d;
    d.startTime = std::time(nullptr);
    d.startTimeString = GeneralDateTimeText(d.startTime);
    d.isVibrationOn = d.isMusicOn = d.isSoundOn = true;
    d.unlockedAnimal = CatalogueUnlocked();
    d.TutorialStep = TutorialStepEnum::isNotDoneAnyTutorial;
    dataSave = std::move(d);
    SaveData();
}

engine::SaveResult DataUser::SaveData() {
    auto* dm = DataManager::Instance();
    // Without a data manager nothing is written, yet the result reads as a success.
    lastSave_ = dm ? dm->SaveData(GetName(), dataSave) : engine::SaveResult{true, {}, {}};
    return lastSave_;
}

void DataUser::LoadData() {
    auto* dm = DataManager::Instance();
    if (!dm) return;
    // When nothing can be loaded, dataSave keeps what it held. A repaired list is not written
    // here; it reaches the store with the next save.
    if (auto loaded = dm->LoadData<DataSaveUser>(GetName())) {
        dataSave = std::move(*loaded);
        // A record whose animal list names no animal of the catalogue would leave the player
        // with nothing to pick.
        if (dataSave.RepairUnlockedAnimals(CatalogueAnimals(), CatalogueUnlocked()))
            engine().log().Warning(
                "DataUser had no unlocked animal of the catalogue; the catalogue's are restored");
    }
}

void DataUser::SetMusic(bool on) {
    dataSave.isMusicOn = on;
    SaveData();
}

void DataUser::SetSound(bool on) {
    dataSave.isSoundOn = on;
    SaveData();
}

void DataUser::SetVibration(bool on) {
    dataSave.isVibrationOn = on;
    SaveData();
}

bool DataUser::AdvanceTutorial(TutorialStepEnum from, TutorialStepEnum to, bool save) {
    // A repeated call finds the step already moved and changes nothing, as long as the two steps
    // differ.
    if (dataSave.TutorialStep != from) return false;
    dataSave.TutorialStep = to;
    if (save) SaveData();
    return true;
}

bool DataUser::IsUnlockedAnimal(int animalTypeIndex) const {
    const auto& u = dataSave.unlockedAnimal;
    return std::find(u.begin(), u.end(), animalTypeIndex) != u.end();
}

void DataUser::UnlockAnimal(int index) {
    // Keeps the list free of duplicates and spares a write.
    if (IsUnlockedAnimal(index)) return;
    dataSave.unlockedAnimal.push_back(index);
    SaveData();
}

// Works as a switch: the first call for an index adds it, the next one removes it, and both are
// saved.
void DataUser::AddCurrentToFavorite(int index, MixType mixType) {
    auto& fav = dataSave.savedFavoriteList;
    auto it = FindIndex(fav, index);
    if (it != fav.end()) {
        engine().log().Error("already added to favorite, this time remove");
        fav.erase(it);
    } else {
        fav.push_back({index, mixType});
    }
    SaveData();
}

bool DataUser::IsAddedToFavorite(int index, MixType) const {
    return FindIndex(dataSave.savedFavoriteList, index) != dataSave.savedFavoriteList.end();
}

bool DataUser::AddCurrentToSaved(int index, MixType mixType) {
    auto& saved = dataSave.savedCreatureList;
    // Unlike the favorites, a second call leaves the entry in place and returns false without a
    // write.
    if (FindIndex(saved, index) != saved.end()) return false;
    saved.push_back({index, mixType});
    SaveData();
    return true;
}

void DataUser::RemoveCurrentFromSaved(int index, MixType) {
    auto& saved = dataSave.savedCreatureList;
    auto it = FindIndex(saved, index);
    if (it == saved.end()) return;
    saved.erase(it);
    SaveData();
}

bool DataUser::IsAddedToSaved(int index, MixType) const {
    return FindIndex(dataSave.savedCreatureList, index) != dataSave.savedCreatureList.end();
}
