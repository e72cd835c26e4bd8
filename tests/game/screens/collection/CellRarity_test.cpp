/*
 * Builds a collection with a creature for each rarity class plus a three-animal one, then compares
 * what the cells draw with what CreatureRarity computes. The game is started twice: the first run
 * only reads the catalogue to pick the creatures, the second opens the collection on a record made
 * from them.
 */
#include <map>
#include <string>

#include "CollectionFlow.h"
#include "game/content/AnimalAsset.h"
#include "game/content/CreatureRarity.h"
#include "game/content/RarityEnum.h"

namespace {

class CellRarity : public CollectionFlow {};

// Every cell says its creature's rarity in stars and in words, whatever its background: one
// creature of each rarity of the two-animal catalogue and a three-animal one.
TEST_F(CellRarity, EachCellShowsItsStarsAndRarityWord) {
    StartGame("", false);
    auto* dm = DataManager::Instance();
    auto& catalogue = *dm->GetAsset<AnimalAsset>();
    std::map<int, int> firstOfRarity;  // rarity class -> creature index
    for (const Mix2AnimalItem& c : dm->GetAsset<Mix2AnimalAsset>()->dataList) {
        const int r = int(
            CreatureRarity::GetRarity(CreatureRarity::StarValueOf(c, MixType::Mix2, catalogue)));
        // emplace leaves an existing key alone, so the first creature met in a class stays its
        // sample.
        firstOfRarity.emplace(r, c.Index);
    }
    ASSERT_EQ(firstOfRarity.size(), 5u) << "the catalogue has every rarity";
    std::vector<std::pair<int, int>> entries;
    for (auto [r, index] : firstOfRarity) entries.push_back({index, 0});
    entries.push_back({1001, 1});
    // Destroyed first, because StartGame's assignment would otherwise build the new world while
    // the old one still exists.
    world.reset();
    StartGame(Record(List(entries), "[]"));

    int checked = 0;
    for (CreatureUIItem* cell : Screen().creatureUIItemList) {
        if (!cell->gameObject->activeSelf()) continue;
        const Mix2AnimalItem& c = *cell->Item();
        const MixType type = c.AnimalIds.size() == 3 ? MixType::Mix3 : MixType::Mix2;
        const int stars =
            CreatureRarity::StarValueOf(c, type, *DataManager::Instance()->GetAsset<AnimalAsset>());
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(cell->txtRarity->text, RarityEnumLabel(CreatureRarity::GetRarity(stars)));
        int lit = 0;
        for (engine::GameObject* s : cell->starList) lit += s->activeSelf();
        EXPECT_EQ(lit, std::min(stars, 5));
        ++checked;
    }
    // Five rarities plus creature 1001.
    EXPECT_EQ(checked, 6);
}

}  // namespace
