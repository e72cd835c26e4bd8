#include "game/screens/collection/CreatureUIItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/AnimalAsset.h"
#include "game/content/CreatureRarity.h"
#include "game/content/Mix2AnimalItem.h"
#include "game/data/DataManager.h"
#include "game/shell/BG.h"

int CreatureUIItem::BackgroundIndexOf(const Mix2AnimalItem& creature) {
    auto* dm = DataManager::Instance();
    auto* animals = dm ? dm->GetAsset<AnimalAsset>() : nullptr;
    if (!animals) return 0;
    MixType type = creature.AnimalIds.size() == 3 ? MixType::Mix3 : MixType::Mix2;
    int stars = CreatureRarity::StarValueOf(creature, type, *animals);
    return int(CreatureRarity::GetRarity(stars)) - 1;
}

void CreatureUIItem::SetData(const Mix2AnimalItem* data, int /*bgIndex*/) {
    if (!ShowUnselected(data)) return;
    item = data;
    if (imgIcon) imgIcon->SetSprite(data->Icon);
    if (imgBG)
        if (BG* bg = BG::Instance()) imgBG->sprite = bg->GetBG(BackgroundIndexOf(*data));
    if (txtRarity) txtRarity->text = CreatureRarity::Label(StarValueOf(*data));
}

int CreatureUIItem::StarValueOf(const Mix2AnimalItem& creature) {
    auto* dm = DataManager::Instance();
    auto* animals = dm ? dm->GetAsset<AnimalAsset>() : nullptr;
    if (!animals) return 0;
    MixType type = creature.AnimalIds.size() == 3 ? MixType::Mix3 : MixType::Mix2;
    return CreatureRarity::StarValueOf(creature, type, *animals);
}

void CreatureUIItem::Refresh() {
    DropSelection();
}
