/*
 * Checks when a creature counts as discovered, when the result screen shows its "New!" badge, and
 * how the discovery record is kept. Most tests set the picks on the user data, run a reveal on
 * ScreenResult, then read the badge, the Discovery data or the collection's counter. Others start
 * from older or unreadable stored data, or restart the world on the same directory to see what was
 * saved. One test exercises the JSON form of the record without a game.
 */
#include <string>

#include "engine/prefs/Base64.h"
#include "game/screens/collection/CollectionFlow.h"
#include "game/screens/creation/home/ScreenHome.h"
#include "game/screens/creation/result/ScreenResult.h"

namespace {

class DiscoveryFlow : public CollectionFlow {
protected:
    // Leaves home and reveals the creature of the picks, as the mixing screens hand over;
    // stops once the creature has popped out.
    ScreenResult* Reveal(AnimalNameEnum a, AnimalNameEnum b,
                         AnimalNameEnum c = AnimalNameEnum::None) {
        DataUser& u = User();
        // The picks and the mix type are in place before the screen is shown, since the reveal
        // starts from them. With the third pick left at None the two-animal catalogue is used.
        u.firstAnimal = a;
        u.secondAnimal = b;
        u.thirdAnimal = c;
        auto* ui = UIManager::Instance();
        ui->HideScreen<ScreenHome>();
        ScreenResult* r = ui->GetScreen<ScreenResult>();
        r->SetMixType(c == AnimalNameEnum::None ? MixType::Mix2 : MixType::Mix3);
        ui->ShowScreen<ScreenResult>();
        // One frame at a time, so it returns as soon as the creature is visible. The limit of 600
        // frames, 10 s at 60 a second, ends the wait when none appears, so callers check the
        // result themselves.
        for (int i = 0; i < 600 && !r->imgCreatureHolder->gameObject->activeInHierarchy(); ++i)
            Frames(1);
        return r;
    }
    void BackHomeAndOpenCollection() {
        // Expects the result screen to be the one on show, as that is the screen it leaves.
        UIManager::Instance()->SwitchScreen<ScreenHome>(
            UIManager::Instance()->GetScreen<ScreenResult>());
        Run("click ScreenHome/btnCollection\nwait-until 2 shown ScreenCollection");
    }
    std::string Expected(int n) {
        return "Discovered " + std::to_string(n) + " / " + std::to_string(CatalogueSize());
    }
    bool BadgeShown(ScreenResult* r) { return r->goNewCreature->activeInHierarchy(); }
};

using A = AnimalNameEnum;

TEST_F(DiscoveryFlow, NoRevealNoDiscovery) {
    StartGame(Record("[]", "[]"));
    EXPECT_EQ(Discovered(), Expected(0));
    // The record is stored even while it is still empty.
    EXPECT_TRUE(world->prefs().HasKey("DataDiscovery"));
}

TEST_F(DiscoveryFlow, EachRevealCountsOnceAndIsNewOnlyTheFirstTime) {
    StartGame(Record("[]", "[]"), false);
    ScreenResult* r = Reveal(A::DOG, A::CAT);
    ASSERT_NE(r->currentCreature, nullptr);
    EXPECT_TRUE(BadgeShown(r));
    // Kept as a number, because the next reveal sets currentCreature on the same screen again.
    const int dogCat = r->currentCreature->Index;
    BackHomeAndOpenCollection();
    EXPECT_EQ(Discovered(), Expected(1));

    // The same creature again, picked the other way round: known, no badge.
    UIManager::Instance()->SwitchScreen<ScreenHome>(&Screen());
    r = Reveal(A::CAT, A::DOG);
    EXPECT_EQ(r->currentCreature->Index, dogCat);
    EXPECT_FALSE(BadgeShown(r));
    // A three-animal creature counts as well.
    UIManager::Instance()->SwitchScreen<ScreenHome>(r);
    r = Reveal(A::FLYCAM, A::HEADPHONE, A::PENGUIN);
    ASSERT_NE(r->currentCreature, nullptr);
    EXPECT_EQ(r->currentCreature->Index, 1001);
    EXPECT_TRUE(BadgeShown(r));
    BackHomeAndOpenCollection();
    EXPECT_EQ(Discovered(), Expected(2));
    // A discovery is identified by index and type together: 1001 known as Mix3 says nothing about
    // 1001 as Mix2.
    EXPECT_TRUE(Discovery().IsDiscovered(1001, MixType::Mix3));
    EXPECT_FALSE(Discovery().IsDiscovered(1001, MixType::Mix2));
    EXPECT_EQ(Discovery().dataSave.discoveredList.size(), 2u);
}

TEST_F(DiscoveryFlow, AFailedLookupShowsNoBadge) {
    StartGame(Record("[]", "[]"), false);
    ScreenResult* r = Reveal(A::DOG, A::CAT);
    // The badge has to be up first, so that the failed reveal below has an earlier one to clear.
    ASSERT_TRUE(BadgeShown(r));
    UIManager::Instance()->SwitchScreen<ScreenHome>(r);
    r = Reveal(A::DOG, A::SNOWMAN);  // no creature of these two
    EXPECT_TRUE(world->engine.log().Contains("can not find creature"));
    EXPECT_FALSE(BadgeShown(r));
}

TEST_F(DiscoveryFlow, SurvivesARestart) {
    StartGame(Record("[]", "[]"), false);
    ScreenResult* r = Reveal(A::DOG, A::CAT);
    UIManager::Instance()->SwitchScreen<ScreenHome>(r);
    Reveal(A::DOG, A::FOWL);
    world.reset();
    // No record is passed, so the game reads back what the previous world stored in the same
    // directory.
    StartGame();
    EXPECT_EQ(Discovered(), Expected(2));
}

TEST_F(DiscoveryFlow, AnOldSaveCountsItsSavedAndFavouriteCreatures) {
    // Written before discoveries were kept: no "DataDiscovery" key. 5 is in both lists, 999
    // is no creature, and type 4 names the three-animal catalogue.
    const std::string record =
        Record(List({{1, 0}, {5, 0}, {999, 0}}), List({{5, 0}, {1001, 1}, {1002, 4}}));
    StartGame(record);
    // Creatures 1, 5, 1001 and 1002 count. The second 5 adds nothing and 999 is left out, so six
    // entries give four discoveries.
    EXPECT_EQ(Discovered(), Expected(4));
    EXPECT_TRUE(Discovery().IsDiscovered(1002, MixType::Mix3));
    EXPECT_FALSE(Discovery().IsDiscovered(999, MixType::Mix2));
    EXPECT_EQ(Discovery().dataSave.discoveredList.size(), 4u);
    // The user record keeps its shape: the same members, nothing added.
    auto json = engine::Base64::Decode(world->prefs().GetString("DataUser"));
    ASSERT_TRUE(json);
    // The first letter is left out so that both "Discover" and "discover" would be found.
    EXPECT_EQ(json->find("iscover"), std::string::npos);

    // Deleting does not undiscover, and the count holds after a restart.
    Run("click " + Cell(0) +
        "\nclick ScreenCollection/goBtnDelete\nwait 0.4"
        "\nclick ScreenCollection/goDeletePanel/tfDeleteBoard/btnConfirm");
    world.reset();
    StartGame();
    // Cell 0 held creature 1. Entries 5 and 999 remain, the latter stored although no cell shows
    // it.
    EXPECT_EQ(User().dataSave.savedCreatureList.size(), 2u);
    EXPECT_EQ(Discovered(), Expected(4));
}

TEST_F(DiscoveryFlow, AnUnreadableRecordIsSetAsideAndRebuiltFromTheKeptCreatures) {
    // Started by hand instead of through StartGame, because the broken discovery record must be
    // stored before the game gets to its home screen.
    world = std::make_unique<GameWorld>(data.Path());
    ASSERT_EQ(world->Run("pref set-int frist_open 0\npref set-string DataDiscovery 'not base64!'\n"
                         "pref set-user '" +
                         Record(List({{1, 0}}), "[]") +
                         "'\n"
                         "wait-until 10 shown ScreenHome\nclick ScreenHome/btnCollection\n"
                         "wait-until 2 shown ScreenCollection"),
              0)
        << world->Output();
    // The single discovery comes from saved creature 1, while the unreadable text is kept under a
    // key of its own.
    EXPECT_EQ(Discovered(), Expected(1));
    EXPECT_EQ(world->prefs().GetString("DataDiscovery.corrupt"), "not base64!");
}

TEST(DataSaveDiscovery, ReadsWhatItWritesAndDropsWhatNamesNoCatalogue) {
    DataSaveDiscovery d;
    d.discoveredList = {{1, MixType::Mix2}, {1001, MixType::Mix3}};
    auto back = DataSaveDiscovery::FromJson(d.ToJson());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->discoveredList, d.discoveredList);
    // Only 3 and 8 come through: 4 has an unknown type, the third object has no index, and 7 is no
    // object. Unlike in the user's lists, an unknown type is not taken as three-animal here.
    auto odd = DataSaveDiscovery::FromJson(
        engine::Json::TryParse(
            R"({"discoveredList":[{"creatureIndex":3,"type":0},{"creatureIndex":4,"type":5},)"
            R"({"type":1},7,{"creatureIndex":8,"type":1}]})")
            .value());
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->discoveredList,
              (std::vector<CreatureDataItem>{{3, MixType::Mix2}, {8, MixType::Mix3}}));
    // A document that is not an object is refused as a whole, not read as an empty record.
    EXPECT_FALSE(DataSaveDiscovery::FromJson(engine::Json::TryParse("[1,2]").value()));
}

}  // namespace

namespace {

// Quit or left before the creature pops out, a reveal records nothing: its real first showing
// still says "New!".
TEST_F(DiscoveryFlow, ARevealLeftBeforeTheCreatureAppearsKeepsItsNewBadge) {
    StartGame(Record("[]", "[]"), false);
    auto* mix2 = DataManager::Instance()->GetAsset<Mix2AnimalAsset>();
    // Plain numbers, looked up before any reveal, so they stay usable after the world is replaced
    // below.
    const int dogCat = mix2->GetItemByAnimal(A::DOG, A::CAT)->Index;
    const int dogFowl = mix2->GetItemByAnimal(A::DOG, A::FOWL)->Index;
    // Starts a reveal like Reveal does but returns at once, leaving the test to choose how many
    // frames pass.
    auto start = [&](A a, A b) {
        User().firstAnimal = a;
        User().secondAnimal = b;
        auto* ui = UIManager::Instance();
        ScreenResult* r = ui->GetScreen<ScreenResult>();
        r->SetMixType(MixType::Mix2);
        ui->SwitchScreen<ScreenResult>(ui->GetScreen<ScreenHome>());
        return r;
    };
    ScreenResult* r = start(A::DOG, A::CAT);
    Frames(360);  // 6 s in: the creature pops out at 6.2 s
    ASSERT_FALSE(r->imgCreatureHolder->gameObject->activeInHierarchy());
    EXPECT_FALSE(Discovery().IsDiscovered(dogCat, MixType::Mix2));
    world.reset();  // quit

    StartGame(Record("[]", "[]"), false);
    // The restart stores a new user record but does not touch the discovery record, so an entry
    // written by the first run would show up here.
    EXPECT_FALSE(Discovery().IsDiscovered(dogCat, MixType::Mix2));
    r = Reveal(A::DOG, A::CAT);
    EXPECT_TRUE(BadgeShown(r));
    EXPECT_TRUE(Discovery().IsDiscovered(dogCat, MixType::Mix2));

    // Left for home half-way: the reveal runs on unseen and records nothing either.
    UIManager::Instance()->SwitchScreen<ScreenHome>(r);
    r = start(A::DOG, A::FOWL);
    Frames(120);
    UIManager::Instance()->SwitchScreen<ScreenHome>(r);
    // 120 and 600 frames make 12 s, well past the 6.2 s at which the creature would have popped
    // out.
    Frames(600);
    EXPECT_FALSE(Discovery().IsDiscovered(dogFowl, MixType::Mix2));
    r = Reveal(A::DOG, A::FOWL);
    EXPECT_TRUE(BadgeShown(r));
}

}  // namespace
