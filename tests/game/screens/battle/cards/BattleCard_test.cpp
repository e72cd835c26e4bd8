/*
 * Exercises one battle card and the pieces attached to it: creature data, star row, drag dimming,
 * status glow, damage number and death effect. Each test acts on a card or component directly,
 * then reads the resulting objects, so no battle screen has to be open. Immediate results are
 * checked straight after the call, while timed ones step the game clock at 60 frames a second. The
 * effect components are wired by hand inside the tests, and their references must be set before
 * they are used.
 */
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDissolve.h"
#include "game/content/Mix3AnimalAsset.h"
#include "game/screens/battle/BattleWorld.h"
#include "game/screens/battle/cards/BattleCardBuild.h"
#include "game/screens/battle/cards/BattleStarController.h"
#include "game/screens/battle/cards/BattleUIItemStatus.h"
#include "game/screens/battle/cards/DamageUIController.h"
#include "game/screens/battle/cards/DeathCreatureEffect.h"

namespace {

// GoogleTest builds a new fixture for each test, so every test starts with its own world and an
// unfilled card.
class BattleCard : public BattleWorld {
protected:
    void SetUp() override {
        // The base has to run first: it creates the world whose engine makes the root object
        // below.
        BattleWorld::SetUp();
        root = world->engine.CreateObject("cards");
        card = ui::BattleCard(root, "card", {0, 0}, {300, 400}).card;
    }
    int Shown(const std::vector<engine::GameObject*>& stars) {
        int n = 0;
        // Reads each star's own active flag, so a hidden parent would not change the count.
        for (auto* s : stars) n += s->activeSelf() ? 1 : 0;
        return n;
    }
    engine::GameObject* root = nullptr;
    BattleUIItem* card = nullptr;
};

TEST_F(BattleCard, ShowsTheCreaturesPictureStarsAndPowerAsCopies) {
    const CreaturePowerGroup* g = Table().GetCreaturePowerGroupByPower(300);
    const CreatureDataInfo info = g->CreatureList.front();
    // Hands over a pointer to the table's own power entry, so the UpdatePower(0) below would write
    // through to the table if the card did not keep its own copy.
    card->SetData(&info, &g->PowerInfo);
    EXPECT_TRUE(card->CanShow());
    EXPECT_TRUE(card->gameObject->activeSelf());
    EXPECT_EQ(card->txtPower->text, "300");
    ASSERT_NE(card->CreatureData(), nullptr);
    EXPECT_EQ(card->imgCreature->sprite.name, card->CreatureData()->Icon);
    EXPECT_EQ(card->imgCreatureBG->sprite.name, "card_bg_very_rare");  // star value 6
    card->UpdatePower(0);
    EXPECT_EQ(card->txtPower->text, "0");
    EXPECT_EQ(card->PowerData().Power, 0);
    EXPECT_EQ(g->PowerInfo.Power, 300) << "the table keeps its value";
}

TEST_F(BattleCard, AThreeAnimalCreatureComesFromItsOwnCatalogue) {
    const auto& trios = DataManager::Instance()->GetAsset<Mix3AnimalAsset>()->dataList;
    ASSERT_FALSE(trios.empty());
    // The mix type travels with the index and selects the catalogue in which the index is looked
    // up.
    const CreatureDataInfo info{trios.front().Index, MixType::Mix3};
    const CreaturePower power{7, 350};
    card->SetData(&info, &power);
    EXPECT_EQ(card->CreatureData()->Name, trios.front().Name);
}

TEST_F(BattleCard, AMissingArgumentEmptiesTheCardAndRarityZeroOnlyHidesIt) {
    const CreatureDataInfo info = CreatureOfPower(200);
    const CreaturePower power{4, 200}, none{0, 0};
    card->SetData(&info, nullptr);
    EXPECT_FALSE(card->CanShow());
    EXPECT_FALSE(card->gameObject->activeSelf());
    // This is a real pointer to zero values, not a missing one: the card holds data, so CanShow is
    // true, yet its object is inactive.
    card->SetData(&info, &none);
    EXPECT_TRUE(card->CanShow());
    EXPECT_FALSE(card->gameObject->activeSelf());
    // The card held data just before, so a false CanShow here proves that a null creature clears
    // it.
    card->SetData(nullptr, &power);
    EXPECT_FALSE(card->CanShow());
}

TEST_F(BattleCard, StarsYellowUpToFiveAndRedBeyond) {
    struct Case {
        int rarity, yellow, red;
    };
    auto* stars = card->battleStarController;
    // One controller runs through the cases in order, so SetStar must also switch off what the
    // previous case left. Rarity 10 lights five red stars; the following 2 must show two yellow
    // and no red. Beyond five, the red count is the rarity less five, so 6 gives one.
    for (const Case c :
         {Case{5, 5, 0}, Case{6, 0, 1}, Case{10, 0, 5}, Case{2, 2, 0}, Case{0, 0, 0}}) {
        stars->SetStar(c.rarity);
        EXPECT_EQ(Shown(stars->yellowStarList), c.yellow) << c.rarity;
        EXPECT_EQ(Shown(stars->redStarList), c.red) << c.rarity;
    }
    // The shown stars sit centred on the row.
    stars->SetStar(2);
    EXPECT_EQ(stars->yellowStarList[0]->transform.localPosition.x,
              -stars->yellowStarList[1]->transform.localPosition.x);
}

TEST_F(BattleCard, ACardWithoutStarsStillTakesACreature) {
    // The final false builds the card without a star row, which leaves battleStarController null;
    // SetData has to cope with that.
    BattleUIItem* plain = ui::BattleCard(root, "plain", {0, 0}, {200, 260}, false).card;
    const CreatureDataInfo info = CreatureOfPower(500);
    const CreaturePower power{10, 500};
    plain->SetData(&info, &power);
    EXPECT_EQ(plain->battleStarController, nullptr);
    EXPECT_EQ(plain->txtPower->text, "500");
}

TEST_F(BattleCard, DimsWhileDragged) {
    // No frame is stepped in this test, so both alpha changes must be immediate.
    card->Disable();
    for (engine::Image* img : card->allImageList) EXPECT_EQ(img->alpha(), 0.5f);
    card->Enable();
    for (engine::Image* img : card->allImageList) EXPECT_EQ(img->alpha(), 1.f);
}

TEST_F(BattleCard, TheStatusGlowTakesItsScaleOnlyWhenShown) {
    auto* status = card->gameObject->AddComponent<BattleUIItemStatus>();
    status->goHighlight = root->CreateChild("goHighlight");
    status->goIsDeath = root->CreateChild("goIsDeath");
    status->Setup();
    EXPECT_FALSE(status->goHighlight->activeSelf());
    EXPECT_FALSE(status->goIsDeath->activeSelf());
    status->SetHighlight(true, 1.1f);
    EXPECT_TRUE(status->goHighlight->activeSelf());
    EXPECT_EQ(status->goHighlight->transform.localScale.x, 1.1f);
    // The scale passed while hiding is ignored: 1 is given, but 1.1 from the previous call
    // remains.
    status->SetHighlight(false, 1.f);
    EXPECT_FALSE(status->goHighlight->activeSelf());
    EXPECT_EQ(status->goHighlight->transform.localScale.x, 1.1f);
}

TEST_F(BattleCard, TheDamageNumberIsUpForALittleOverHalfASecond) {
    // The holder carries position and scale, while the text object inside it is what gets switched
    // on and off.
    engine::GameObject* holder = root->CreateChild("tfTxtHolder");
    auto* dmg = root->AddComponent<DamageUIController>();
    dmg->tfTxtHolder = &holder->transform;
    dmg->txtDamage = holder->CreateChild("txtDamage")->AddComponent<engine::Text>();
    engine::Transform* at = &root->CreateChild("at")->transform;
    at->localPosition = {200, 100, 0};

    dmg->ShowDamage(at, 200);
    EXPECT_EQ(dmg->txtDamage->text, "-200");
    EXPECT_EQ(holder->transform.position().x, 200.f);
    EXPECT_EQ(holder->transform.localScale.x, 0.8f);
    Frames(12);  // 0.2 s: grown
    EXPECT_FLOAT_EQ(holder->transform.localScale.x, 1.1f);
    Frames(3);  // 0.25 s: settled
    EXPECT_FLOAT_EQ(holder->transform.localScale.x, 1.f);
    Frames(17);  // 0.5333 s
    EXPECT_TRUE(dmg->txtDamage->gameObject->activeSelf());
    Frames(1);  // 0.55 s
    EXPECT_FALSE(dmg->txtDamage->gameObject->activeSelf());

    // A second number while the first is up starts over where it is asked.
    dmg->ShowDamage(at, 100);
    // The first number would end at its frame 33, which is 13 frames into the second. Checking 32
    // frames after the restart therefore spans that moment.
    Frames(20);
    at->localPosition = {-300, 0, 0};
    dmg->ShowDamage(at, 350);
    EXPECT_EQ(dmg->txtDamage->text, "-350");
    EXPECT_EQ(holder->transform.position().x, -300.f);
    EXPECT_EQ(holder->transform.localScale.x, 0.8f);
    Frames(32);
    EXPECT_TRUE(dmg->txtDamage->gameObject->activeSelf())
        << "the first number's end must not hide it";
    Frames(1);
    EXPECT_FALSE(dmg->txtDamage->gameObject->activeSelf());
}

TEST_F(BattleCard, ADeathDissolvesOncePerFight) {
    auto* death = card->gameObject->AddComponent<DeathCreatureEffect>();
    death->effectBG = card->imgCreatureBG->gameObject->AddComponent<engine::UIDissolve>();
    death->effectCreature = card->imgCreature->gameObject->AddComponent<engine::UIDissolve>();
    // Relies on the order of allImageList: its last image is used as the power image.
    death->imgCardPower = card->allImageList.back();
    death->Setup(false);
    EXPECT_FALSE(death->effectBG->enabled());
    EXPECT_EQ(death->imgCardPower->alpha(), 1.f);
    EXPECT_TRUE(card->battleStarController->gameObject->activeSelf());

    // The effect has two stages: the power image fades out over one second, and only then do both
    // dissolves start. The extra frame below lets that second stage begin.
    death->ShowEffect();
    Seconds(0.5);
    // OutQuad covers 1 - (1 - 0.5)² = 0.75 of the way at half time, leaving an alpha of 0.25.
    EXPECT_NEAR(death->imgCardPower->alpha(), 0.25f, 0.01f);  // OutQuad at half way
    EXPECT_FALSE(death->effectCreature->enabled());
    Seconds(0.5);
    Frames(1);
    EXPECT_FALSE(death->imgCardPower->gameObject->activeSelf());
    EXPECT_TRUE(death->effectBG->enabled());
    EXPECT_TRUE(death->effectCreature->isPlaying());
    // The star row goes with the card, so no stars float over the empty slot.
    EXPECT_FALSE(card->battleStarController->gameObject->activeSelf());
    Seconds(1.1);
    EXPECT_EQ(death->effectBG->effectFactor, 1.f);

    death->ShowEffect();  // spent
    Frames(2);
    EXPECT_EQ(death->effectBG->effectFactor, 1.f);
    EXPECT_FALSE(death->effectBG->isPlaying());

    // Setup rearms the effect and undoes what it left behind: the dissolve factor returns to 0,
    // and the power image and star row come back.
    death->Setup(false);  // the next fight
    EXPECT_EQ(death->effectBG->effectFactor, 0.f);
    EXPECT_TRUE(death->imgCardPower->gameObject->activeSelf());
    EXPECT_TRUE(card->battleStarController->gameObject->activeSelf());
    death->Setup(true);  // an empty slot never dissolves
    death->ShowEffect();
    // Longer than the one-second fade that hid the power image earlier, so finding it still active
    // shows that nothing ran.
    Seconds(1.2);
    EXPECT_TRUE(death->imgCardPower->gameObject->activeSelf());
}

}  // namespace
