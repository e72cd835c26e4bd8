/*
 * Drives the collection screen through its buttons, wheel and drags and checks the cells, the
 * selection, the delete dialog and the stored lists. Each test stores a record, opens the screen
 * and compares three things that can differ: the entries kept in the record, the creatures the
 * catalogue can show, and the pool of cells reused to display them. Deletion works on the record,
 * selection on creatures, and scrolling only moves creatures between cells. CollectionScroll adds
 * a list longer than the view for the tests that depend on this reuse.
 */
#include <string>

#include "engine/prefs/Base64.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"
#include "game/screens/collection/CollectionFlow.h"
#include "game/screens/creation/home/ScreenHome.h"
#include "game/screens/creation/information/PopupInformation.h"

namespace {

using Collection = CollectionFlow;

// Two-animal creatures 1 to 202, three-animal ones from 1001, as the catalogue authors them.
constexpr int kMissing = 999;

TEST_F(Collection, EmptyListsShowTheEmptyStateInBothTabs) {
    StartGame(Record("[]", "[]"));
    ScreenCollection& s = Screen();
    // Saved is already on show when the screen opens, so the first pass checks the opening state
    // and the second a real change of tab.
    for (const char* tab : {"btnSaved", "btnFavorite"}) {
        Run(std::string("click ScreenCollection/") + tab);
        SCOPED_TRACE(tab);
        EXPECT_EQ(s.txtName->text, "");
        EXPECT_EQ(s.imgCreature->sprite.name, s.defaultCreatureSprite.name);
        EXPECT_FALSE(s.goBtnInfo->activeSelf());
        EXPECT_FALSE(s.goBtnDelete->activeSelf());
        EXPECT_EQ(ActiveCells(), 0);
        EXPECT_TRUE(s.txtEmpty->gameObject->activeSelf());
        EXPECT_FALSE(s.txtPickHint->gameObject->activeSelf());
    }
    // Without a real default sprite, the name comparison above could pass with two empty names.
    EXPECT_FALSE(s.defaultCreatureSprite.name.empty());
}

TEST_F(Collection, EntriesTheCatalogueLacksLeaveNoCellAndStayInTheRecord) {
    // A missing index, and a type of no catalogue, which names the three-animal one.
    const std::string saved = List({{1, 0}, {kMissing, 0}, {1001, 1}, {5, 1}, {1002, 7}, {2, 0}});
    StartGame(Record(saved, "[]"));
    // 999 is in no catalogue and 5 is not a three-animal creature, so those two entries get no
    // cell. Type 7 reads as three-animal and shows 1002. The remaining cells close up in record
    // order without gaps.
    EXPECT_EQ(ShownIndices(), (std::vector<int>{1, 1001, 1002, 2}));
    EXPECT_TRUE(world->engine.log().Contains("2 of 6 saved entries name no creature"));
    // Nothing of the record is lost, not even the unknown type, once it is saved again.
    User().SaveData();
    // The stored value is Base64 around JSON. Searching for the original text checks order and
    // types too, so a type 7 rewritten as 1 would fail.
    auto json = engine::Base64::Decode(world->prefs().GetString("DataUser"));
    ASSERT_TRUE(json);
    EXPECT_NE(json->find(R"("savedCreatureList":)" + saved), std::string::npos) << *json;
}

TEST_F(Collection, SelectingShowsNameAndPictureAndInfoOpensTheTexts) {
    StartGame(Record(List({{1, 0}, {1001, 1}}), "[]"));
    ScreenCollection& s = Screen();
    EXPECT_TRUE(s.txtPickHint->gameObject->activeSelf());
    // Cells count from 0, so this picks the second entry, 1001.
    Run("click " + Cell(1));
    EXPECT_FALSE(s.txtPickHint->gameObject->activeSelf());
    const Mix2AnimalItem* c = s.creatureUIItemList[1]->Item();
    EXPECT_EQ(c->Index, 1001);
    EXPECT_EQ(s.txtName->text, c->Name);
    EXPECT_EQ(s.imgCreature->sprite.name, c->Icon);
    EXPECT_TRUE(s.creatureUIItemList[1]->goSelected->activeSelf());
    EXPECT_FALSE(s.creatureUIItemList[0]->goSelected->activeSelf());
    EXPECT_TRUE(s.goBtnInfo->activeSelf());

    Run("click ScreenCollection/goBtnInfo\nwait 0.5\nexpect shown PopupInformation\nexpect sound "
        "Click");
    auto* info = UIManager::Instance()->GetPopup<PopupInformation>();
    EXPECT_TRUE(info->openFromCollection);
    // The popup shows the description cut by TrimAfterMarker, so the raw catalogue text may differ
    // from the label.
    EXPECT_EQ(info->txtDescription->text, PopupInformation::TrimAfterMarker(c->Info.Description));
}

TEST_F(Collection, CellsTakeTheBackgroundOfTheirRarity) {
    StartGame(Record(List({{1, 0}, {1001, 1}}), "[]"));
    for (CreatureUIItem* cell : Screen().creatureUIItemList) {
        if (!cell->gameObject->activeSelf()) continue;
        int bg = CreatureUIItem::BackgroundIndexOf(*cell->Item());
        const char* names[] = {"cell_bg_common", "cell_bg_rare", "cell_bg_very_rare",
                               "cell_bg_epic", "cell_bg_legendary"};
        // These stop the test before a bad index reads outside the five names. The comparison that
        // follows ties the sprite to BackgroundIndexOf, so the two have to change together.
        ASSERT_GE(bg, 0);
        ASSERT_LE(bg, 4);
        EXPECT_EQ(cell->imgBG->sprite.name, names[bg]);
    }
}

TEST_F(Collection, SwitchingToTheTabOnShowDoesNothing) {
    StartGame(Record(List({{1, 0}, {2, 0}}), List({{3, 0}})));
    ScreenCollection& s = Screen();
    Run("click " + Cell(1));
    // Counted after the cell was tapped, so that tap's own sounds do not enter the comparison.
    const int sounds = Audio().soundsStarted();
    Run("click ScreenCollection/btnSaved");
    EXPECT_EQ(Audio().soundsStarted(), sounds);  // no Click, no View_list
    EXPECT_FALSE(s.txtName->text.empty());
    EXPECT_TRUE(s.goBtnInfo->activeSelf());
    EXPECT_TRUE(s.creatureUIItemList[1]->goSelected->activeSelf());

    Run("click ScreenCollection/btnFavorite\nexpect sound View_list");
    EXPECT_TRUE(s.isFavoriteShowing);
    EXPECT_TRUE(s.goFavoriteSelected->activeSelf());
    EXPECT_FALSE(s.goSavedSelected->activeSelf());
    EXPECT_EQ(ShownIndices(), (std::vector<int>{3}));
    // A real change of tab drops the selection, unlike the tap on the current tab above.
    EXPECT_TRUE(s.txtName->text.empty());
    EXPECT_FALSE(s.goBtnInfo->activeSelf());
    const int after = Audio().soundsStarted();
    Run("click ScreenCollection/btnFavorite");
    EXPECT_EQ(Audio().soundsStarted(), after);
}

TEST_F(Collection, DeletingFromOneListLeavesTheOther) {
    // Creature 5 is saved and a favourite; 1001 too.
    StartGame(Record(List({{5, 0}, {1001, 1}, {7, 0}}), List({{1001, 1}, {5, 0}})));
    ScreenCollection& s = Screen();
    Run("click " + Cell(0) + "\nclick ScreenCollection/goBtnDelete\nwait 0.4");
    EXPECT_TRUE(s.goDeletePanel->activeInHierarchy());
    // The question names the creature and the list it would leave, as the same creature can be in
    // both.
    EXPECT_EQ(s.txtDeleteMessage->text, "Delete " + s.currentCreature->Name + " from Saved?");
    Run("click ScreenCollection/goDeletePanel/tfDeleteBoard/btnConfirm");
    EXPECT_FALSE(s.goDeletePanel->activeInHierarchy());
    Run(R"(expect user savedCreatureList '[{"creatureIndex":1001,"type":1},{"creatureIndex":7,"type":0}]')");
    // Creature 5 sits second here but was first in Saved; its favourite entry must survive the
    // deletion there.
    Run(R"(expect user savedFavoriteList '[{"creatureIndex":1001,"type":1},{"creatureIndex":5,"type":0}]')");
    // The grid refilled from the shorter list, with nothing selected.
    EXPECT_EQ(ShownIndices(), (std::vector<int>{1001, 7}));
    EXPECT_FALSE(s.goBtnInfo->activeSelf());
    EXPECT_TRUE(s.txtName->text.empty());

    Run("click ScreenCollection/btnFavorite\nclick " + Cell(0) +
        "\nclick ScreenCollection/goBtnDelete\nwait 0.4"
        "\nclick ScreenCollection/goDeletePanel/tfDeleteBoard/btnConfirm");
    // Cell 0 of Favourites is 1001, so 5 is what remains.
    Run(R"(expect user savedFavoriteList '[{"creatureIndex":5,"type":0}]')");
    Run(R"(expect user savedCreatureList '[{"creatureIndex":1001,"type":1},{"creatureIndex":7,"type":0}]')");
    // currentCreature still points to the creature just deleted although nothing is selected any
    // more. A non-null pointer is therefore no sign of a selection.
    EXPECT_TRUE(world->engine.log().Contains("removed " + s.currentCreature->Name +
                                             " (Mix3) from the favourites"));
}

TEST_F(Collection, CancelClosesThePanelAndDeletesNothing) {
    StartGame(Record(List({{5, 0}}), "[]"));
    ScreenCollection& s = Screen();
    Run("click " + Cell(0) +
        "\nclick ScreenCollection/goBtnDelete\nwait 0.4"
        "\nclick ScreenCollection/goDeletePanel/tfDeleteBoard/btnCancel");
    EXPECT_FALSE(s.goDeletePanel->activeInHierarchy());
    EXPECT_EQ(User().dataSave.savedCreatureList.size(), 1u);
    // The back key closes it too.
    Run("click ScreenCollection/goBtnDelete\nwait 0.4\nkey back");
    EXPECT_FALSE(s.goDeletePanel->activeInHierarchy());
    // The back key is used up by the dialog; the collection itself stays open.
    EXPECT_TRUE(s.isShowing);
    EXPECT_EQ(User().dataSave.savedCreatureList.size(), 1u);
}

TEST_F(Collection, ConfirmWithNothingSelectedDoesNothing) {
    StartGame(Record(List({{5, 0}}), List({{5, 0}, {6, 0}})));
    ScreenCollection& s = Screen();
    // Called directly, since the button lies in a panel that is closed at this point.
    s.OnBtnConfirmClick();  // nothing selected since the screen opened
    EXPECT_EQ(User().dataSave.savedCreatureList.size(), 1u);

    // A second Confirm after a deletion in Favourites would toggle the creature back in.
    Run("click ScreenCollection/btnFavorite\nclick " + Cell(0) +
        "\nclick ScreenCollection/goBtnDelete\nwait 0.4"
        "\nclick ScreenCollection/goDeletePanel/tfDeleteBoard/btnConfirm");
    Run(R"(expect user savedFavoriteList '[{"creatureIndex":6,"type":0}]')");
    // The list went from 5, 6 to 6. A toggle for 5 would append it again, so the list must still
    // be just 6.
    s.OnBtnConfirmClick();
    Run(R"(expect user savedFavoriteList '[{"creatureIndex":6,"type":0}]')");
    EXPECT_TRUE(world->engine.log().Contains("Confirm with no creature selected"));
    // Delete itself opens nothing while no creature is selected.
    s.OnBtnDeleteClick();
    EXPECT_FALSE(s.goDeletePanel->activeInHierarchy());
}

TEST(CollectionMixType, ComesFromTheCountOfAnimalIds) {
    struct Case {
        std::vector<AnimalNameEnum> ids;
        MixType want;
    };
    using A = AnimalNameEnum;
    // Only a count of exactly two gives Mix2. One id or none falls to Mix3 as three do, so a
    // creature with incomplete ids is looked for among the three-animal entries.
    const Case cases[] = {
        {{A::DOG, A::CAT}, MixType::Mix2},
        {{A::DOG, A::CAT, A::FOWL}, MixType::Mix3},
        {{A::DOG}, MixType::Mix3},
        {{}, MixType::Mix3},
    };
    for (const Case& c : cases) {
        Mix2AnimalItem item;
        item.AnimalIds = c.ids;
        EXPECT_EQ(ScreenCollection::MixTypeOf(item), c.want) << c.ids.size() << " ids";
    }
}

TEST_F(Collection, ThreeAnimalCreatureIsDeletedAsMix3AndTwoAnimalAsMix2) {
    StartGame(Record(List({{1001, 1}, {5, 0}}), "[]"));
    ScreenCollection& s = Screen();
    // Both passes tap cell 0: once 1001 is gone, the grid refills and 5 moves into the first cell.
    for (const char* type : {"Mix3", "Mix2"}) {
        Run("click " + Cell(0) +
            "\nclick ScreenCollection/goBtnDelete\nwait 0.4"
            "\nclick ScreenCollection/goDeletePanel/tfDeleteBoard/btnConfirm");
        EXPECT_TRUE(world->engine.log().Contains("removed " + s.currentCreature->Name + " (" +
                                                 type + ") from the saved creatures"));
    }
    EXPECT_TRUE(User().dataSave.savedCreatureList.empty());
}

TEST_F(Collection, ThePoolNeverShrinks) {
    std::vector<std::pair<int, int>> ten;
    for (int i = 1; i <= 10; ++i) ten.push_back({i, 0});
    StartGame(Record(List(ten), List({{1, 0}, {2, 0}})));
    ScreenCollection& s = Screen();
    ASSERT_EQ(s.creatureUIItemList.size(), 10u);
    // A copy of the pointers, so the later comparisons require the very same cells in the same
    // order, not just as many of them.
    std::vector<CreatureUIItem*> pool = s.creatureUIItemList;
    Run("click ScreenCollection/btnFavorite");
    EXPECT_EQ(s.creatureUIItemList, pool);
    EXPECT_EQ(ActiveCells(), 2);
    // Favourites fills cells 0 and 1; the other eight must be hidden but still alive for the
    // return to Saved.
    for (size_t k = 2; k < pool.size(); ++k) {
        EXPECT_FALSE(pool[k]->IsDestroyed());
        EXPECT_FALSE(pool[k]->gameObject->activeSelf());
    }
    Run("click ScreenCollection/btnSaved");
    EXPECT_EQ(s.creatureUIItemList, pool);
    EXPECT_EQ(ActiveCells(), 10);
    EXPECT_FALSE(s.cellItem->gameObject->activeSelf());  // the template stays hidden
}

// Forty creatures: ten rows, about three and a half in view.
class CollectionScroll : public CollectionFlow {
protected:
    // Runs before each test of this fixture, which therefore starts with the collection open at
    // the top and nothing selected.
    void SetUp() override {
        std::vector<std::pair<int, int>> forty;
        for (int i = 1; i <= 40; ++i) forty.push_back({i, 0});
        StartGame(Record(List(forty), "[]"));
    }
    engine::Vec2 ViewCentre() { return Screen().scrollContent->transform()->WorldCenter(); }
    // Negative steps move towards the end of the list. The frame that follows lets the screen
    // react before the test looks at it.
    void Wheel(float steps) {
        world->engine.Get<engine::EventSystem>().Scroll(ViewCentre(), steps);
        Frames(1);
    }
    // 1 is the top of the list and 0 its end.
    float Position() { return Screen().scrollContent->verticalNormalizedPosition(); }
    // Whether some active cell shows the creature, and whether it is framed.
    CreatureUIItem* CellShowing(int index) {
        // Looks the cell up by creature, because after scrolling a given cell may show another
        // one. Null means the creature has no cell at present.
        for (CreatureUIItem* c : Screen().creatureUIItemList)
            if (c->gameObject->activeSelf() && c->Item()->Index == index) return c;
        return nullptr;
    }
};

TEST_F(CollectionScroll, KeepsCellsForTheRowsInViewOnly) {
    ScreenCollection& s = Screen();
    // Forty entries are more than the pool may hold, so it is filled to its capacity and no
    // further.
    EXPECT_EQ(int(s.creatureUIItemList.size()), s.PoolCapacity());
    EXPECT_LT(s.PoolCapacity(), 40);
    EXPECT_FLOAT_EQ(Position(), 1.f);
    EXPECT_NE(CellShowing(1), nullptr);
    EXPECT_EQ(CellShowing(40), nullptr);
}

TEST_F(CollectionScroll, TheWheelScrollsToTheEndAndBack) {
    Wheel(-1);
    EXPECT_LT(Position(), 1.f);
    // More steps than the list needs: the position has to stop at exactly 0 instead of running
    // past the end.
    for (int i = 0; i < 40; ++i) Wheel(-1);
    EXPECT_FLOAT_EQ(Position(), 0.f);
    EXPECT_NE(CellShowing(40), nullptr);
    // The cell that showed creature 1 now serves a later row.
    EXPECT_EQ(CellShowing(1), nullptr);
    // Every creature in view has its cell inside the view's rows.
    EXPECT_GT(Screen().firstRow, 0);
    for (int i = 0; i < 40; ++i) Wheel(1);
    EXPECT_FLOAT_EQ(Position(), 1.f);
    EXPECT_EQ(Screen().firstRow, 0);
    EXPECT_NE(CellShowing(1), nullptr);
}

TEST_F(CollectionScroll, ADragScrollsWithoutSelecting) {
    ScreenCollection& s = Screen();
    // From the third row up to the first: the content follows the finger.
    Run("drag " + Cell(8) + " " + Cell(0));
    EXPECT_LT(Position(), 1.f);
    // The drag starts and ends on cells, so an empty name shows that the release was not taken as
    // a tap.
    EXPECT_TRUE(s.txtName->text.empty());
    EXPECT_FALSE(s.goBtnInfo->activeSelf());
}

TEST_F(CollectionScroll, TheSelectionFollowsItsCreatureAsCellsMove) {
    ScreenCollection& s = Screen();
    Run("click " + Cell(1));
    ASSERT_EQ(s.currentCreature->Index, 2);
    for (int i = 0; i < 40; ++i) Wheel(-1);
    // The cell tapped before now shows another creature or none. A frame kept with the cell
    // instead of the creature would appear on the wrong picture here.
    for (CreatureUIItem* c : s.creatureUIItemList) {
        if (c->gameObject->activeSelf()) {
            EXPECT_FALSE(c->goSelected->activeSelf()) << c->Item()->Index;
        }
    }
    for (int i = 0; i < 40; ++i) Wheel(1);
    ASSERT_NE(CellShowing(2), nullptr);
    EXPECT_TRUE(CellShowing(2)->goSelected->activeSelf());
    EXPECT_FALSE(CellShowing(1)->goSelected->activeSelf());
}

TEST_F(Collection, TenThousandEntriesOpenWithAScreenfulOfCellsAndLoseNothing) {
    // Every tenth entry names no creature, every seventh an unknown type.
    std::vector<std::pair<int, int>> big;
    // Counts the entries that should get a place in the grid. Of 10000, the 1000 multiples of ten
    // name nothing, which leaves 9000.
    int shown = 0;
    for (int i = 0; i < 10000; ++i) {
        if (i % 10 == 0)
            big.push_back({kMissing, 0});
        else if (i % 7 == 0)
            big.push_back({1001 + i % 60, 9}), ++shown;
        else
            big.push_back({1 + i % 202, 0}), ++shown;
    }
    const std::string saved = List(big);
    StartGame(Record(saved, "[]"));
    ScreenCollection& s = Screen();
    EXPECT_EQ(int(s.creatureUIItemList.size()), s.PoolCapacity());
    EXPECT_EQ(int(s.shownCreatureList.size()), shown);
    EXPECT_EQ(ActiveCells(), s.PoolCapacity());
    const CellGrid& g = s.gridShape;
    // Rounds up so that a part-filled last row counts: with 4 columns, 9000 creatures need 2250
    // rows and 9001 would need 2251.
    const int rows = (shown + g.columns - 1) / g.columns;
    // The height covers all rows, not just those with cells, as the scroll range depends on it.
    // Each row brings one spacing, and the last is taken off because nothing follows it: three
    // rows have two gaps.
    EXPECT_FLOAT_EQ(s.scrollContent->content->sizeDelta.y,
                    g.padding * 2 + float(rows) * (g.cellSize.y + g.spacing.y) - g.spacing.y);
    // The end of the list is reachable.
    s.scrollContent->SetVerticalNormalizedPosition(0.f);
    Frames(1);
    bool lastShown = false;
    // dataIndex is the place in the shown list, not a creature index, which repeats many times in
    // this record. The last place is 8999.
    for (CreatureUIItem* c : s.creatureUIItemList)
        lastShown |= c->gameObject->activeSelf() && c->dataIndex == shown - 1;
    EXPECT_TRUE(lastShown);
    User().SaveData();
    auto json = engine::Base64::Decode(world->prefs().GetString("DataUser"));
    ASSERT_TRUE(json);
    // Showing and saving must leave the 1000 entries without a cell in the record, in their old
    // places.
    EXPECT_NE(json->find(R"("savedCreatureList":)" + saved), std::string::npos);
}

TEST_F(Collection, HomeLeadsBackWithoutAnAdvertisement) {
    StartGame(Record(List({{5, 0}}), "[]"));
    // The same ad name is expected after the cell tap and again once home is up, so leaving must
    // not bring another.
    Run("click " + Cell(0) +
        "\nexpect ad collection_click"
        "\nclick ScreenCollection/btnHome\nwait-until 1 shown ScreenHome"
        "\nexpect hidden ScreenCollection\nexpect sound Click\nexpect ad collection_click");
    // Coming back starts on Saved with nothing selected.
    Run("click ScreenHome/btnCollection\nwait-until 2 shown ScreenCollection");
    EXPECT_FALSE(Screen().isFavoriteShowing);
    EXPECT_TRUE(Screen().txtName->text.empty());
}

}  // namespace

namespace {

// Index 5 is a two-animal creature; stored a second time under the three-animal type (a repaired
// or hand-edited record), that entry names nothing and stays hidden, ahead of the shown one.
TEST_F(Collection, ConfirmRemovesTheEntryOfThePickedIndexAndType) {
    struct Case {
        const char* tab;
        const char* field;
    };
    for (const Case& c :
         {Case{"btnSaved", "savedCreatureList"}, Case{"btnFavorite", "savedFavoriteList"}}) {
        SCOPED_TRACE(c.tab);
        // Ends the previous pass's game before the next one starts; on the first pass there is
        // none and this does nothing.
        world.reset();
        const std::string both = List({{5, 1}, {5, 0}, {1001, 1}});
        StartGame(Record(both, both));
        Run(std::string("click ScreenCollection/") + c.tab);
        ASSERT_EQ(ShownIndices(), (std::vector<int>{5, 1001}));
        // Cell 0 shows the second stored entry, because the first has no cell. Deleting by cell
        // position, or by index alone, would take {5, 1} instead of {5, 0}.
        Run("click " + Cell(0) +
            "\nclick ScreenCollection/goBtnDelete\nwait 0.4"
            "\nclick ScreenCollection/goDeletePanel/tfDeleteBoard/btnConfirm");
        Run(std::string("expect user ") + c.field +
            R"( '[{"creatureIndex":5,"type":1},{"creatureIndex":1001,"type":1}]')");
        EXPECT_EQ(ShownIndices(), (std::vector<int>{1001}));
    }
}

TEST_F(Collection, ConfirmSaysSoWhenThePickedEntryIsNoLongerStored) {
    StartGame(Record(List({{5, 0}}), "[]"));
    ScreenCollection& s = Screen();
    Run("click " + Cell(0) + "\nclick ScreenCollection/goBtnDelete\nwait 0.4");
    // Copied while the creature is still selected, for the log checks after Confirm.
    const std::string name = s.currentCreature->Name;
    // The record loses the entry while the question is open (another path rewrote it).
    User().dataSave.savedCreatureList = {{5, MixType::Mix3}};
    // The record now holds 5 only as Mix3 while the picked one is Mix2. The index alone matches,
    // which must not be enough to remove it.
    Run("click ScreenCollection/goDeletePanel/tfDeleteBoard/btnConfirm");
    EXPECT_TRUE(world->engine.log().Contains("nothing removed: " + name +
                                             " (Mix2) is not among the saved creatures"));
    EXPECT_FALSE(world->engine.log().Contains("removed " + name + " (Mix2) from"));
    Run(R"(expect user savedCreatureList '[{"creatureIndex":5,"type":1}]')");
}

}  // namespace

namespace {

// 1 for a cell that is shown, 0 for one still waiting its turn. The component is used without a
// check, so each cell in the pool needs a CanvasGroup.
float LookAlpha(const CreatureUIItem* cell) {
    return cell->gameObject->GetComponent<engine::CanvasGroup>()->alpha;
}

// A grid filled anew shows its cells a row a frame from the frame after, so the opening frame
// is not the one that decodes every picture; a tapped cell shows at once.
TEST_F(CollectionScroll, ANewlyFilledGridShowsARowAFrame) {
    ScreenCollection& s = Screen();
    Run("click ScreenCollection/btnHome\nwait-until 2 shown ScreenHome\n");
    // Switched directly instead of by a click and a wait in the script, which would let frames
    // pass before the test starts counting them.
    UIManager::Instance()->SwitchScreen<ScreenCollection>(
        UIManager::Instance()->GetScreen<ScreenHome>());
    auto shown = [&] {
        int n = 0;
        for (CreatureUIItem* c : s.creatureUIItemList) n += LookAlpha(c) == 1.f;
        return n;
    };
    Frames(1);
    // The first frame after filling shows nothing; the rows begin with the second.
    EXPECT_EQ(shown(), 0);
    Frames(1);
    EXPECT_EQ(shown(), 4);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(LookAlpha(s.creatureUIItemList[size_t(k)]), 1.f) << k;
    // A tap on a cell still waiting selects it and shows it.
    CreatureUIItem* late = s.creatureUIItemList[9];
    ASSERT_EQ(LookAlpha(late), 0.f);
    Run("click " + Cell(9));
    EXPECT_EQ(LookAlpha(late), 1.f);
    EXPECT_TRUE(late->goSelected->activeSelf());
    // Enough frames for a row each, with one to spare for the division's remainder: 18 cells would
    // make 5 rows, and 18 / 4 + 1 is 5.
    Frames(int(s.creatureUIItemList.size()) / 4 + 1);
    EXPECT_EQ(shown(), int(s.creatureUIItemList.size()));
}

}  // namespace
