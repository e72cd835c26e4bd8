/*
 * Checks that a scroll view moves its content by drag, by wheel and by direct setting, and keeps
 * it within the view. The fixture builds one vertical view, and its listener records the y value
 * of each change. Input goes through the event queue and is dispatched at once, so content
 * position and normalised position can be read right after it. The normalised position is 1 at the
 * top and 0 at the bottom.
 */
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"

using namespace engine;
using engine::testing::UiFixture;

namespace {

// A 400 x 400 view at the centre of the canvas over 1000 units of content, top aligned:
// 600 units hidden, so every 6 units of movement are 0.01 of the normalised position.
class ScrollRectTest : public UiFixture {
protected:
    void SetUp() override {
        Canvas* canvas = MakeCanvas("canvas", 0);
        Image* view = MakeImage(canvas->gameObject, "view", {0, 0}, {400, 400});
        scroll = view->gameObject->AddComponent<ScrollRect>();
        content = &MakeRect(view->gameObject, "content", {0, 200}, {400, 1000})->transform;
        // The pivot is on the top edge, so localPosition.y is the height of the content's top. It
        // runs from 200 (at the top) to 800 (at the bottom): y = 200 + (1 - position) * 600.
        content->pivot = {0.5f, 1.f};
        scroll->content = content;
        scroll->onValueChanged.AddListener([this](Vec2 v) { changes.push_back(v.y); });
    }
    // One jump to the target and a release there. Only the start has to lie inside the view; the
    // drag keeps its receiver when the pointer leaves it.
    void Drag(Vec2 from, Vec2 to) {
        events().PointerDown(from);
        events().PointerMove(to);
        events().PointerUp(to);
        events().Dispatch();
    }
    ScrollRect* scroll = nullptr;
    Transform* content = nullptr;
    std::vector<float> changes;
};

TEST_F(ScrollRectTest, StartsAtTheTopAndSetsNormalisedPositions) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.f);
    scroll->SetVerticalNormalizedPosition(0.25f);
    // 200 + 0.75 * 600 = 650.
    EXPECT_FLOAT_EQ(content->localPosition.y, 650.f);  // bottom edge at -350
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.25f);
    scroll->SetVerticalNormalizedPosition(0.f);
    EXPECT_FLOAT_EQ(content->localPosition.y, 800.f);  // bottom edges meet
    scroll->SetVerticalNormalizedPosition(7.f);        // clamped to the top
    EXPECT_FLOAT_EQ(content->localPosition.y, 200.f);
    // Listeners get the clamped value: the request for 7 arrives as 1.
    EXPECT_EQ(changes, (std::vector<float>{0.25f, 0.f, 1.f}));
}

TEST_F(ScrollRectTest, DragMovesTheContentWithThePointerAndClamps) {
    Drag({0, 0}, {0, 300});
    EXPECT_FLOAT_EQ(content->localPosition.y, 500.f);  // the whole 300, threshold included
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.5f);
    // Would put y at 1500; it stops at 800.
    Drag({0, 0}, {0, 1000});
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.f);
    Drag({0, 100}, {0, -1900});
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.f);
    // The content is already at the top, so the downward 60 has no effect either.
    Drag({0, 0}, {300, -60});  // only the vertical axis moves
    EXPECT_FLOAT_EQ(content->localPosition.x, 0.f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.f);
}

TEST_F(ScrollRectTest, WheelScrollsTowardsTheTopForPositiveDeltas) {
    scroll->SetVerticalNormalizedPosition(0.f);
    events().Scroll({0, 0}, 1.f);  // 60 units
    events().Dispatch();
    // One wheel step takes y from 800 to 740, and 60 / 600 = 0.1.
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.1f);
    // Five steps back would be 300 units, far past the end, so the position stops at 0 instead of
    // going negative.
    events().Scroll({0, 0}, -5.f);
    events().Dispatch();
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.f);
    events().Scroll({0, 500}, 1.f);  // outside the view: nothing
    events().Dispatch();
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.f);
}

TEST_F(ScrollRectTest, ButtonsInTheContentClickWhenTappedButNotWhenScrolled) {
    // Placed 100 below the content's top edge, so it covers y 50 to 150 on the canvas and the tap
    // at 100 hits its middle.
    auto* btn = MakeImage(content->gameObject, "cell", {0, -100}, {300, 100})
                    ->gameObject->AddComponent<Button>();
    int clicks = 0;
    btn->onClick.AddListener([&] { ++clicks; });
    Click({0, 100});
    EXPECT_EQ(clicks, 1);
    // The cell moves up with the pointer, so the release is still over the button; the drag alone
    // rules out the click.
    Drag({0, 100}, {0, 160});
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(content->localPosition.y, 260.f);
}

TEST_F(ScrollRectTest, ShortContentStaysAtTheTop) {
    // 150 units in a 400 unit view leave nothing to scroll. The hidden length must not be used as
    // a divisor here, and the position reads 1.
    content->sizeDelta = {400, 150};
    scroll->SetVerticalNormalizedPosition(0.f);
    EXPECT_FLOAT_EQ(content->localPosition.y, 200.f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.f);
    Drag({0, 0}, {0, 100});
    EXPECT_FLOAT_EQ(content->localPosition.y, 200.f);
}

TEST_F(ScrollRectTest, ContentThatShrinksIsPulledBackInRangeAfterTheFrame) {
    scroll->SetVerticalNormalizedPosition(0.f);  // content y 800
    content->sizeDelta = {400, 700};             // bottom now at 100: a gap below
    e.StepFrame();
    // Now 700 - 400 = 300 units are hidden, so the lowest valid y is 200 + 300 = 500.
    EXPECT_FLOAT_EQ(content->localPosition.y, 500.f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.f);
}

TEST_F(ScrollRectTest, HorizontalViewUsesTheXAxis) {
    scroll->vertical = false;
    scroll->horizontal = true;
    content->sizeDelta = {1000, 400};
    content->pivot = {0.f, 0.5f};
    // The pivot is on the left edge now, so x runs from -200 (position 0) to -800 (position 1),
    // falling as the position rises.
    content->localPosition = {-200, 0, 0};  // left edges meet
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.f);
    Drag({0, 0}, {-300, 0});
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.5f);
    events().Scroll({0, 0}, 1.f);
    events().Dispatch();
    // The drag left x at -500; a positive wheel step adds 60, back towards the left end.
    EXPECT_FLOAT_EQ(content->localPosition.x, -440.f);
    scroll->SetHorizontalNormalizedPosition(1.f);
    EXPECT_FLOAT_EQ(content->localPosition.x, -800.f);
}

}  // namespace
