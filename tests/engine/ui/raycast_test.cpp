#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

using namespace engine;
using engine::testing::UiFixture;

namespace {

class RaycastTest : public UiFixture {};

TEST_F(RaycastTest, HigherSortingOrderCoversLowerWhateverTheCreationOrder) {
    // The front canvas is created first on purpose, so creation order and sorting order disagree.
    Canvas* top = MakeCanvas("top", 5);
    Canvas* bottom = MakeCanvas("bottom", 1);
    MakeImage(top->gameObject, "front", {0, 0}, {200, 200});
    MakeImage(bottom->gameObject, "back", {0, 0}, {400, 400});
    EXPECT_EQ(HitName({0, 0}), "front");
    EXPECT_EQ(HitName({150, 0}), "back");  // outside the front rectangle only

    // Drops below the other canvas's 1, which reverses the result at the same point.
    top->sortingOrder = 0;
    EXPECT_EQ(HitName({0, 0}), "back");
}

TEST_F(RaycastTest, EqualOrdersFollowHierarchyOrder) {
    Canvas* a = MakeCanvas("a", 0);
    Canvas* b = MakeCanvas("b", 0);
    MakeImage(a->gameObject, "inA", {0, 0}, {100, 100});
    MakeImage(b->gameObject, "inB", {0, 0}, {100, 100});
    EXPECT_EQ(HitName({0, 0}), "inB");
    // Moves b ahead of a among its siblings. With equal sorting orders the later one is on top, so
    // a now wins.
    b->gameObject->SetSiblingIndex(0);
    EXPECT_EQ(HitName({0, 0}), "inA");
}

TEST_F(RaycastTest, WithinACanvasLaterSiblingsAndChildrenAreOnTop) {
    Canvas* c = MakeCanvas("c", 0);
    Image* parent = MakeImage(c->gameObject, "parent", {0, 0}, {300, 300});
    MakeImage(parent->gameObject, "child", {0, 0}, {100, 100});
    // Covers x 50 to 150 and overlaps the parent but not the child, so {100, 0} compares just
    // these two.
    MakeImage(c->gameObject, "sibling", {100, 0}, {100, 100});
    EXPECT_EQ(HitName({0, 0}), "child");      // child over its parent
    EXPECT_EQ(HitName({100, 0}), "sibling");  // later sibling over the parent
    EXPECT_EQ(HitName({0, 100}), "parent");
    parent->gameObject->SetSiblingIndex(1);  // now drawn after the sibling
    EXPECT_EQ(HitName({100, 0}), "parent");
}

TEST_F(RaycastTest, NonBlockingGroupLetsThePointThroughToWhatIsBehind) {
    Canvas* back = MakeCanvas("back", 0);
    Canvas* front = MakeCanvas("front", 1);
    MakeImage(back->gameObject, "behind", {0, 0}, {500, 500});
    // A group on the canvas object governs all graphics below it.
    auto* group = front->gameObject->AddComponent<CanvasGroup>();
    MakeImage(front->gameObject, "popup", {0, 0}, {500, 500});
    EXPECT_EQ(HitName({0, 0}), "popup");
    group->blocksRaycasts = false;
    EXPECT_EQ(HitName({0, 0}), "behind");
}

TEST_F(RaycastTest, TransparentBlockingGroupStillBlocks) {
    Canvas* back = MakeCanvas("back", 0);
    Canvas* front = MakeCanvas("front", 1);
    MakeImage(back->gameObject, "behind", {0, 0}, {500, 500});
    auto* group = front->gameObject->AddComponent<CanvasGroup>();
    Image* cover = MakeImage(front->gameObject, "cover", {0, 0}, {500, 500});
    // Alpha affects only the look; whether the group stops the pointer is up to blocksRaycasts,
    // which stays on.
    group->alpha = 0;
    EXPECT_EQ(HitName({0, 0}), "cover");
    cover->color.a = 0;  // an invisible graphic blocks as well
    EXPECT_EQ(HitName({0, 0}), "cover");
}

TEST_F(RaycastTest, NestedGroupCannotReEnableBlockingUnlessItIgnoresItsParents) {
    Canvas* back = MakeCanvas("back", 0);
    Canvas* front = MakeCanvas("front", 1);
    MakeImage(back->gameObject, "behind", {0, 0}, {500, 500});
    front->gameObject->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    GameObject* inner = MakeRect(front->gameObject, "inner", {0, 0}, {500, 500});
    auto* innerGroup = inner->AddComponent<CanvasGroup>();
    inner->AddComponent<Image>();
    // The inner group would block by itself, but the outer group's false wins as long as the
    // parent chain is followed.
    EXPECT_EQ(HitName({0, 0}), "behind");
    // Ends the chain at this group, so the outer setting no longer applies.
    innerGroup->ignoreParentGroups = true;
    EXPECT_EQ(HitName({0, 0}), "inner");
}

TEST_F(RaycastTest, SkipsInactiveDisabledAndNonTargetGraphics) {
    Canvas* c = MakeCanvas("c", 0);
    MakeImage(c->gameObject, "base", {0, 0}, {500, 500});
    Image* a = MakeImage(c->gameObject, "a", {0, 0}, {100, 100});
    // The label is the last sibling and covers the same area as "a", so it would win each query
    // below if it counted as a target.
    auto* t = MakeRect(c->gameObject, "label", {0, 0}, {100, 100})->AddComponent<Text>();
    t->raycastTarget = false;
    a->gameObject->SetActive(false);
    EXPECT_EQ(HitName({0, 0}), "base");
    a->gameObject->SetActive(true);
    a->SetEnabled(false);
    EXPECT_EQ(HitName({0, 0}), "base");
    a->SetEnabled(true);
    EXPECT_EQ(HitName({0, 0}), "a");
    // Deactivating the canvas object takes its whole subtree out, including "base".
    c->gameObject->SetActive(false);
    EXPECT_EQ(HitName({0, 0}), "(none)");
}

TEST_F(RaycastTest, NestedCanvasWithOverrideSortingUsesItsOwnOrder) {
    Canvas* low = MakeCanvas("low", 1);
    Canvas* high = MakeCanvas("high", 2);
    MakeImage(high->gameObject, "highImage", {0, 0}, {300, 300});
    Canvas* lifted = MakeCanvas("lifted", 3, low->gameObject, /*overrideSorting=*/true);
    // The image below sits on the canvas object itself, so the canvas's own size is the area that
    // can be hit.
    lifted->transform()->sizeDelta = {100, 100};
    lifted->gameObject->AddComponent<Image>();
    EXPECT_EQ(HitName({0, 0}), "lifted");
    lifted->sortingOrder = 1;  // below "high" again
    EXPECT_EQ(HitName({0, 0}), "highImage");
    // It now sorts with "low" at 1, still under the 2 of "high".
    lifted->overrideSorting = false;  // part of "low" now
    EXPECT_EQ(HitName({0, 0}), "highImage");
    // With "high" at 0, "low" at 1 comes out in front and brings the nested canvas with it.
    high->sortingOrder = 0;
    EXPECT_EQ(HitName({0, 0}), "lifted");
}

TEST_F(RaycastTest, DisabledInputReceiverTurnsOffItsCanvas) {
    Canvas* back = MakeCanvas("back", 0);
    Canvas* popup = MakeCanvas("popup", 1);
    MakeImage(back->gameObject, "behind", {0, 0}, {500, 500});
    auto* receiver = popup->gameObject->AddComponent<GraphicRaycaster>();
    MakeImage(popup->gameObject, "panel", {0, 0}, {500, 500});
    EXPECT_EQ(HitName({0, 0}), "panel");
    // The canvas and its panel stay active, but none of its graphics can be hit any more.
    receiver->SetEnabled(false);
    EXPECT_EQ(HitName({0, 0}), "behind");
}

TEST_F(RaycastTest, GraphicsOutsideAnyCanvasAreNotHit) {
    GameObject* loose = e.CreateObject("loose");
    // The rectangle would contain the tested point, so the missing canvas is the only reason for
    // the miss.
    loose->transform.sizeDelta = {100, 100};
    loose->AddComponent<Image>();
    EXPECT_EQ(HitName({0, 0}), "(none)");
}

// Rectangles own their left and bottom edges, not their right and top ones, so two
// neighbours never both claim a point on their shared border.
TEST_F(RaycastTest, EdgePointsOnRectangleBorders) {
    Canvas* c = MakeCanvas("c", 0);
    MakeImage(c->gameObject, "left", {-50, 0}, {100, 100});  // x -100..0, y -50..50
    MakeImage(c->gameObject, "right", {50, 0}, {100, 100});  // x 0..100
    // A point p is inside when min <= p < max on both axes. For "left" that means x from -100 up
    // to but not including 0, so x = 0 belongs to "right" alone.
    struct Case {
        Vec2 p;
        const char* hit;
    } cases[] = {
        {{-100, 0}, "left"},  // left edge of left
        {{-100.01f, 0}, "(none)"},
        {{0, 0}, "right"},  // shared border goes to the one it is the left edge of
        {{-0.01f, 0}, "left"},
        {{100, 0}, "(none)"},  // right edge of right
        {{99.99f, 0}, "right"},
        {{-50, -50}, "left"},   // bottom edge
        {{-50, 50}, "(none)"},  // top edge
        {{-50, 49.99f}, "left"},
        {{-100, -50}, "left"},  // bottom-left corner
        {{100, 50}, "(none)"},  // top-right corner
    };
    for (const Case& k : cases)
        EXPECT_EQ(HitName(k.p), k.hit) << "at (" << k.p.x << ", " << k.p.y << ")";
}

TEST_F(RaycastTest, HitTestFollowsScaleRotationAndPivot) {
    Canvas* c = MakeCanvas("c", 0);
    GameObject* holder = MakeRect(c->gameObject, "holder", {200, 0}, {10, 10});
    holder->transform.localScale = {2, 2, 1};
    holder->transform.localEulerAngles = {0, 0, 90};
    Image* img = MakeImage(holder, "img", {0, 0}, {100, 20});  // 200 x 40 wide, turned upright
    // With scale 2 and a quarter turn the image covers x 180 to 220 and y 0 to 200. Each point
    // tests one part: y 150 is reached only with the scale and the turn, y -10 would be inside
    // with a centred pivot, and x 250 lies beyond the 40 units of width.
    img->transform()->pivot = {0, 0.5f};                       // extends along +x, i.e. up
    EXPECT_EQ(HitName({200, 150}), "img");
    EXPECT_EQ(HitName({200, -10}), "(none)");
    EXPECT_EQ(HitName({250, 100}), "(none)");
    // A zero scale cannot be inverted to map the point back; the rectangle has no area, so even
    // its own position must miss.
    holder->transform.localScale = {0, 0, 1};
    EXPECT_EQ(HitName({200, 0}), "(none)");
}

}  // namespace

namespace {

// A 400 x 400 scroll view at the centre over a taller list; a slot behind the list, above the
// view, is what a point outside the view should reach.
class ScrollClipTest : public UiFixture {
protected:
    void SetUp() override {
        canvas = MakeCanvas("canvas", 0);
        slot = MakeImage(canvas->gameObject, "slot", {0, 300}, {400, 200})->gameObject;
        Image* view = MakeImage(canvas->gameObject, "view", {0, 0}, {400, 400});
        scroll = view->gameObject->AddComponent<ScrollRect>();
        GameObject* content = MakeRect(view->gameObject, "content", {0, 200}, {400, 1000});
        content->transform.pivot = {0.5f, 1.f};
        scroll->content = &content->transform;
        // Cards 200 tall from the content's top down.
        for (int i = 0; i < 5; ++i)
            cards.push_back(
                MakeImage(content, "card" + std::to_string(i), {0, -100.f - 200.f * i}, {400, 200})
                    ->gameObject);
    }
    Canvas* canvas = nullptr;
    GameObject* slot = nullptr;
    std::vector<GameObject*> cards;
    ScrollRect* scroll = nullptr;
};

TEST_F(ScrollClipTest, ContentScrolledOutOfTheViewTakesNoPointer) {
    struct Case {
        float scrolledBy;
        Vec2 point;
        const char* want;
    };
    const Case cases[] = {
        {0, {0, 100}, "card0"},
        {0, {0, -100}, "card1"},
        {0, {0, -300}, "(none)"},  // card2 lies below the view
        {0, {0, 300}, "slot"},
        {300, {0, 300}, "slot"},   // card0 now lies over the slot, out of view
        {300, {0, 199}, "card1"},  // just inside the view's top edge
        {300, {0, 200}, "slot"},   // the top edge belongs to what lies above
        {300, {0, -199}, "card3"},
        {300, {250, 0}, "(none)"},  // beside the view
    };
    for (const Case& c : cases) {
        scroll->content->localPosition.y = 200 + c.scrolledBy;
        EXPECT_EQ(HitName(c.point), c.want) << "scrolled " << c.scrolledBy << " at " << c.point.y;
    }
}

TEST_F(ScrollClipTest, ATapOutsideTheViewReachesWhatIsBehindAndNotTheHiddenCard) {
    scroll->content->localPosition.y = 500;  // card0 over the slot, out of view
    int slotClicks = 0, cardClicks = 0;
    slot->AddComponent<Button>()->onClick.AddListener([&] { ++slotClicks; });
    cards[0]->AddComponent<Button>()->onClick.AddListener([&] { ++cardClicks; });
    Click({0, 350});
    EXPECT_EQ(slotClicks, 1);
    EXPECT_EQ(cardClicks, 0);
    scroll->content->localPosition.y = 200;  // back in view
    Click({0, 100});
    EXPECT_EQ(cardClicks, 1);
    EXPECT_EQ(slotClicks, 1);
}

TEST_F(ScrollClipTest, ANestedViewClipsByEveryViewAroundIt) {
    // An inner horizontal strip in card0, wider than the outer view.
    Image* inner = MakeImage(cards[0], "inner", {0, 0}, {400, 200});
    auto* innerScroll = inner->gameObject->AddComponent<ScrollRect>();
    GameObject* strip = MakeRect(inner->gameObject, "strip", {0, 0}, {1200, 200});
    innerScroll->content = &strip->transform;
    MakeImage(strip, "wide", {0, 0}, {1200, 200});
    EXPECT_EQ(HitName({0, 100}), "wide");
    EXPECT_EQ(HitName({300, 100}), "(none)");  // the strip reaches past both views
    scroll->content->localPosition.y = 300;    // card0 half out of the outer view
    EXPECT_EQ(HitName({0, 190}), "wide");
    EXPECT_EQ(HitName({0, 250}), "slot");
}

}  // namespace
