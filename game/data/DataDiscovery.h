#pragma once
#include <set>
#include <utility>

#include "game/content/MixType.h"
#include "game/data/DataSaveDiscovery.h"
#include "game/data/GameData.h"

class Mix2AnimalAsset;
class Mix3AnimalAsset;

// Which creatures the player has revealed, in either mode, each recorded once under its own
// preference key. A record from before discoveries were kept starts from the saved and
// favourite creatures, which were all revealed once.
class DataDiscovery : public GameData {
public:
    DataSaveDiscovery dataSave;

    void Initiate() override;
    void NewData() override;
    engine::SaveResult SaveData() override;
    void LoadData() override;

    // Records the creature; true (and saved at once) when it was not yet discovered.
    bool RecordDiscovered(int index, MixType mixType);
    bool IsDiscovered(int index, MixType mixType) const;
    // How many creatures of the two catalogues are discovered, and how many they hold.
    std::pair<int, int> CountIn(const Mix2AnimalAsset* mix2, const Mix3AnimalAsset* mix3) const;

    // A list entry's catalogue: Mix2 names the two-animal one, any other value the other.
    static MixType CatalogueOf(MixType stored) {
        return stored == MixType::Mix2 ? MixType::Mix2 : MixType::Mix3;
    }

private:
    // Adds without saving; true when it was new.
    bool Add(int index, MixType mixType);
    void Rebuild();
    std::set<std::pair<int, int>> known_;
};
