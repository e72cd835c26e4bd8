#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/prefs/Json.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/StoredRecord.h"
#include "game/base/GameAsset.h"
#include "game/base/MonoSingleton.h"
#include "game/content/CreatureDataInfo.h"
#include "game/data/GameData.h"

// Where the game finds its authored assets and its persistent data objects.
class DataManager : public MonoSingleton<DataManager> {
public:
    std::vector<std::shared_ptr<GameAsset>> assetsList;
    std::vector<GameData*> gameDatasList;
    // The team handed from the setup screen to the battle, one entry a slot in slot order;
    // an empty entry is a slot without a creature. Memory only.
    std::vector<std::optional<CreatureDataInfo>> creatureInBattleList;

    // Replaces the team: one entry per element, null for a slot without a creature. The
    // creatures are copied, so a card reused later never changes the team.
    void SetCreatureInBattle(const std::vector<const CreatureDataInfo*>& listCreature);

    void Initiate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // The first asset whose class is exactly T.
    template <class T>
    T* GetAsset() {
        const std::string want = engine::TypeNameOf(typeid(T));
        for (auto& a : assetsList) {
            if (!a) {
                Log().Error("Missing ScriptableObject: " + want);
                return nullptr;
            }
            if (a->GetClassName() == want) return static_cast<T*>(a.get());
        }
        return nullptr;
    }
    // The first data object whose class is exactly T.
    template <class T>
    T* GetData() {
        const std::string want = engine::TypeNameOf(typeid(T));
        for (GameData* d : gameDatasList) {
            if (!d) {
                Log().Error("Missing GameData: " + want);
                return nullptr;
            }
            if (d->ClassName() == want) return static_cast<T*>(d);
        }
        return nullptr;
    }

    // Compact JSON -> UTF-8 -> Base64 under the key, written to disk before returning. A write
    // that fails keeps the record in the store for the next save and tells `onSaveFailed`.
    // While Initiate() runs the write waits for the end of it: the records a first launch
    // makes go out in one write, and each record that asked is saved again then, so its own
    // result (and a failure's report) is the real one.
    template <class T>
    engine::SaveResult SaveData(const std::string& key, const T& record) {
        auto& prefs = Prefs();
        prefs.SetString(key, engine::StoredRecord::Encode(record.ToJson()));
        if (holdingSaves_) {
            heldKeys_.push_back(key);
            return {true, {}, {}};
        }
        return Reported(prefs.Save());
    }

    // Called with every failed save of the player's progress (the game shows the reason).
    std::function<void(const engine::SaveResult&)> onSaveFailed;

    // The record under the key, or nothing when absent. A value that cannot be read is kept
    // under a backup key and removed, so the caller starts from defaults without losing it.
    // A record that reads only with repairs (a member defaulted, an entry dropped) is used
    // repaired, and its stored original is kept under a backup key first.
    template <class T>
    std::optional<T> LoadData(const std::string& key) {
        auto& prefs = Prefs();
        if (!prefs.HasKey(key)) return std::nullopt;
        std::string stored = prefs.GetString(key);
        std::string why = "is not a record";
        if (auto json = engine::StoredRecord::Decode(stored, why)) {
            std::vector<std::string> repairs;
            if (auto rec = T::FromJson(*json, &repairs)) {
                if (!repairs.empty()) KeepRepaired(key, stored, repairs);
                return rec;
            }
        }
        KeepUnreadable(key, stored, why);
        return std::nullopt;
    }

    // Keeps the stored original under the next free backup key (unless one holds it already)
    // and logs what had to be repaired, before a repaired record replaces it.
    void KeepRepaired(const std::string& key, const std::string& value,
                      const std::vector<std::string>& repairs);
    bool HasData(const std::string& key) { return Prefs().HasKey(key); }

    void LoadAllData();
    void SaveAllData();
    void DeleteAllData();

private:
    engine::PlayerPrefs& Prefs() { return engine().Get<engine::PlayerPrefs>(); }
    engine::Log& Log() { return engine().log(); }
    engine::SaveResult Reported(engine::SaveResult result);
    void KeepUnreadable(const std::string& key, const std::string& value, const std::string& why);
    std::string BackupKeyFor(const std::string& key, const std::string& value, bool& held);

    bool holdingSaves_ = false;
    std::vector<std::string> heldKeys_;
};
