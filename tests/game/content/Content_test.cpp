// The game's own content, checked from the asset files the game loads.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/core/Resources.h"
#include "game/content/AnimalAsset.h"
#include "game/content/CatalogText.h"
#include "game/content/CreaturePowerAsset.h"
#include "game/content/CreatureRarity.h"
#include "game/content/Mix2AnimalAsset.h"
#include "game/content/Mix3AnimalAsset.h"

namespace {

using A = AnimalNameEnum;

// Initialised at namespace scope, so the asset directory is looked up before the fixture loads its
// files from it.
const std::filesystem::path kAssets = engine::AssetDir();

// Loads the four assets once for the whole suite and shares them through static pointers. The
// tests must treat them as read-only, because a change made by one test would be seen by those
// that run after it.
class Content : public ::testing::Test {
protected:
    // release() hands each asset from its smart pointer to a static raw pointer, which
    // TearDownTestSuite deletes. A load that gives null is stored as null and reported later by
    // SetUp.
    static void SetUpTestSuite() {
        engine::Log log;
        animals_ = AnimalAsset::LoadFromFile(kAssets / "data" / "animals.json", log).release();
        mix2_ = Mix2AnimalAsset::LoadFromFile(kAssets / "data" / "mix2.json", log).release();
        mix3_ = Mix3AnimalAsset::LoadFromFile(kAssets / "data" / "mix3.json", log).release();
        power_ = CreaturePowerAsset::LoadFromFile(kAssets / "data" / "power.json", log).release();
        // The log ends with this function, so its lines are copied for the message in SetUp.
        for (const auto& line : log.Lines()) loadErrors_ += line.text + "\n";
    }
    // Deleting a null pointer does nothing, so a failed load needs no special case here.
    static void TearDownTestSuite() {
        delete animals_;
        delete mix2_;
        delete mix3_;
        delete power_;
    }
    // A fatal failure in SetUp makes the framework skip the test body, which is why the tests use
    // the four pointers without checking them.
    void SetUp() override { ASSERT_TRUE(animals_ && mix2_ && mix3_ && power_) << loadErrors_; }

    // Collects the animals used by a list of creatures. The set drops repeats, so its size is the
    // number of different animals.
    template <typename Item>
    static std::set<A> AnimalsOf(const std::vector<Item>& creatures) {
        std::set<A> used;
        for (const auto& c : creatures) used.insert(c.AnimalIds.begin(), c.AnimalIds.end());
        return used;
    }

    static inline AnimalAsset* animals_ = nullptr;
    static inline Mix2AnimalAsset* mix2_ = nullptr;
    static inline Mix3AnimalAsset* mix3_ = nullptr;
    static inline CreaturePowerAsset* power_ = nullptr;
    static inline std::string loadErrors_;
};

TEST_F(Content, AnimalCatalogueHoldsEveryUpperCaseMemberOnce) {
    // A multiset keeps duplicates: an id listed twice makes ids differ from expected, where a
    // plain set would hide it. The order of the asset file plays no part.
    std::multiset<int> ids;
    int locked = 0;
    for (const auto& a : animals_->dataList) {
        ids.insert(static_cast<int>(a.AnimalId));
        EXPECT_FALSE(CatalogText::Trim(a.Name).empty()) << static_cast<int>(a.AnimalId);
        EXPECT_GT(a.Rarity, 0.0f) << a.Name;
        // A bool adds 0 or 1, so this counts the locked animals.
        locked += a.isLock;
    }
    std::multiset<int> expected;
    // Both ends are included, which makes 38 ids from 12 to 49, each expected once.
    for (int v = 12; v <= 49; ++v) expected.insert(v);
    EXPECT_EQ(ids, expected);
    EXPECT_GE(locked, 6);
    EXPECT_LE(locked, 10);
}

TEST_F(Content, CataloguesAreLargeEnoughAndWellFormed) {
    EXPECT_GE(mix2_->dataList.size(), 200u);
    EXPECT_GE(mix3_->dataList.size(), 56u);
    // Checks one catalogue. The two sets start empty on each call, so uniqueness is judged within
    // a catalogue; the separate ranges, 1 to 999 and 1001 to 1999, keep an index from appearing in
    // both.
    auto check = [&](const auto& list, std::size_t size, int low, int high) {
        std::set<int> indices;
        std::set<std::set<A>> sets;
        for (const auto& c : list) {
            EXPECT_TRUE(indices.insert(c.Index).second) << "index " << c.Index << " twice";
            EXPECT_GE(c.Index, low);
            EXPECT_LE(c.Index, high);
            // A failed ASSERT returns from the lambda, not from the test: the rest of this list is
            // skipped, but the other catalogue is still checked.
            ASSERT_EQ(c.AnimalIds.size(), size) << c.Index;
            // A set ignores order, so DOG CAT and CAT DOG count as the same creature below, and a
            // repeated animal makes the set smaller than the list.
            const std::set<A> set(c.AnimalIds.begin(), c.AnimalIds.end());
            EXPECT_EQ(set.size(), size) << "repeated animal in " << c.Index;
            for (A id : set) EXPECT_NE(animals_->GetData(id), nullptr) << c.Index;
            EXPECT_TRUE(sets.insert(set).second) << "animal set of " << c.Index << " twice";
        }
    };
    check(mix2_->dataList, 2, 1, 999);
    check(mix3_->dataList, 3, 1001, 1999);
}

TEST_F(Content, AnimalSetsOfTheTwoCataloguesAreDisjoint) {
    const auto two = AnimalsOf(mix2_->dataList);
    const auto three = AnimalsOf(mix3_->dataList);
    EXPECT_GE(two.size(), 25u);
    EXPECT_GE(three.size(), 8u);
    // An animal belongs to the two-animal creatures or to the three-animal ones, not to both.
    for (A id : two) EXPECT_EQ(three.count(id), 0u) << AnimalNameToString(id) << " in both";
}

TEST_F(Content, FixedPartnersPairWithMostTwoAnimalAnimals) {
    const auto two = AnimalsOf(mix2_->dataList);
    for (A fixed : {A::ROBOT, A::ROBOT2, A::GRIMACE}) {
        // Besides checking that the animal is used at all, this makes sure that two is not empty,
        // so the unsigned two.size() - 1 below can not wrap around.
        ASSERT_EQ(two.count(fixed), 1u) << AnimalNameToString(fixed);
        std::set<A> partners;
        for (const auto* c : mix2_->GetListCreatureContains(fixed))
            for (A id : c->AnimalIds)
                if (id != fixed) partners.insert(id);
        // Asks for more than half of the other animals, doubled to avoid integer division. With 25
        // animals there are 24 possible partners: 13 pass, as 26 > 24, and 12 fail, as 24 is not
        // more than 24.
        EXPECT_GT(partners.size() * 2, two.size() - 1) << AnimalNameToString(fixed);
    }
}

TEST_F(Content, NamesAndTextsAreTheirOwn) {
    // Shared by both loops at the end, so a name or text may not return in the other catalogue
    // either.
    std::set<std::string> names, descriptions, skills;
    auto check = [&](const Mix2AnimalItem& c) {
        for (const std::string* text : {&c.Name, &c.Info.Description, &c.Info.Skill}) {
            EXPECT_FALSE(CatalogText::Trim(*text).empty()) << c.Index;
            EXPECT_EQ(*text, CatalogText::Trim(*text)) << "stray white space in " << c.Index;
        }
        EXPECT_TRUE(names.insert(c.Name).second) << "name " << c.Name << " twice";
        EXPECT_TRUE(descriptions.insert(c.Info.Description).second) << c.Index;
        EXPECT_TRUE(skills.insert(c.Info.Skill).second) << c.Index;
        int sentences = 0;
        const std::string& d = c.Info.Description;
        // A mark ends a sentence when the text stops or a space follows. The point in "3.5" is not
        // counted, and "Wow!!" counts once, for its last mark.
        for (std::size_t i = 0; i < d.size(); ++i)
            if ((d[i] == '.' || d[i] == '!' || d[i] == '?') &&
                (i + 1 == d.size() || d[i + 1] == ' '))
                ++sentences;
        EXPECT_TRUE(sentences == 2 || sentences == 3) << c.Index << ": " << d;
    };
    for (const auto& c : mix2_->dataList) check(c);
    for (const auto& c : mix3_->dataList) check(c);
}

TEST_F(Content, EveryCreatureFightsAndEveryPowerIsPopulated) {
    std::map<MixType, std::set<RarityEnum>> classes;
    auto check = [&](const Mix2AnimalItem& c, MixType type) {
        const CreaturePowerGroup* group = power_->GetCreaturePowerByIndex(c.Index, type);
        ASSERT_NE(group, nullptr) << "creature " << c.Index << " has no power";
        // The star value is worked out again from the animals and must equal the stored row, so a
        // changed rarity without a matching power asset fails here.
        const int star = CreatureRarity::StarValueOf(c, type, *animals_);
        EXPECT_EQ(group->PowerInfo.Rarity, star) << c.Index;
        EXPECT_GE(group->PowerInfo.Power, 100) << c.Index;
        EXPECT_LE(group->PowerInfo.Power, 500) << c.Index;
        classes[type].insert(CreatureRarity::GetRarity(star));
    };
    for (const auto& c : mix2_->dataList) check(c, MixType::Mix2);
    for (const auto& c : mix3_->dataList) check(c, MixType::Mix3);

    // Steps through nine powers, 100, 150 and so on up to 500; each needs a row with at least one
    // creature.
    for (int p = 100; p <= 500; p += 50) {
        const CreaturePowerGroup* group = power_->GetCreaturePowerGroupByPower(p);
        ASSERT_NE(group, nullptr) << "no row of power " << p;
        EXPECT_FALSE(group->CreatureList.empty()) << "no creature of power " << p;
    }
    std::set<int> rarities;
    // A star value must lead to one row, so no two rows may share a Rarity.
    for (const auto& row : power_->dataList)
        EXPECT_TRUE(rarities.insert(row.Rarity).second) << "row " << row.Rarity << " twice";

    const std::set<RarityEnum> all = {RarityEnum::Common, RarityEnum::Rare, RarityEnum::Very_Rare,
                                      RarityEnum::Epic, RarityEnum::Legendary};
    // A catalogue without creatures would get an empty set from operator[] and fail the
    // comparison. Each catalogue has to cover the five classes by itself.
    EXPECT_EQ(classes[MixType::Mix2], all);
    EXPECT_EQ(classes[MixType::Mix3], all);
}

TEST_F(Content, FirstRunPlayerIsNeverStuck) {
    ASSERT_FALSE(animals_->dataList.empty());
    // Position matters: the first record of animals.json has to be unlocked and have a partner in
    // a two-animal creature.
    const AnimalItem& first = animals_->dataList.front();
    EXPECT_FALSE(first.isLock);
    const auto creatures = mix2_->GetListCreatureContains(first.AnimalId);
    ASSERT_FALSE(creatures.empty()) << "the first animal makes no two-animal creature";
    std::set<A> partners;
    for (const auto* c : creatures)
        for (A id : c->AnimalIds)
            if (id != first.AnimalId) partners.insert(id);
    ASSERT_FALSE(partners.empty());
    // std::set is ordered, so begin() is the partner with the lowest enum value. That one must be
    // unlocked; the other partners are not checked.
    const AnimalItem* partner = animals_->GetData(*partners.begin());
    ASSERT_NE(partner, nullptr);
    EXPECT_FALSE(partner->isLock) << partner->Name;
}

TEST_F(Content, EveryRecordHasAPictureOfItsOwn) {
    std::ifstream in(kAssets / "catalog" / "pictures.txt", std::ios::binary);
    ASSERT_TRUE(in);
    std::stringstream text;
    text << in.rdbuf();
    // Blank lines are dropped and a name listed twice collapses into one entry.
    std::set<std::string> pictures;
    for (const auto& line : CatalogText::SplitLines(text.str()))
        if (!CatalogText::Trim(line).empty()) pictures.insert(CatalogText::Trim(line));

    std::map<std::string, std::string> owner;
    // Books a picture for one record. emplace leaves an existing entry alone, so on a clash
    // it->second still names the first owner for the message.
    auto claim = [&](const std::string& icon, const std::string& who) {
        EXPECT_FALSE(icon.empty()) << who << " has no picture";
        EXPECT_EQ(pictures.count(icon), 1u) << who;
        const auto [it, fresh] = owner.emplace(icon, who);
        EXPECT_TRUE(fresh) << icon << " is the picture of " << it->second << " and of " << who;
    };
    for (const auto& a : animals_->dataList) claim(a.Icon, "animal " + a.Name);
    for (const auto& c : mix2_->dataList) claim(c.Icon, "creature " + std::to_string(c.Index));
    for (const auto& c : mix3_->dataList) claim(c.Icon, "creature " + std::to_string(c.Index));
    // Each claimed icon was checked to be in pictures, so equal sizes mean that no picture is left
    // over.
    EXPECT_EQ(pictures.size(), owner.size()) << "pictures that belong to no record";
}

}  // namespace
