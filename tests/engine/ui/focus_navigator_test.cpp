#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/ScrollRect.h"

using namespace engine;
using engine::testing::UiFixture;

namespace {

// Buttons on a canvas, keys pressed one frame at a time as the backends queue them.
class FocusTest : public UiFixture {
protected:
    void SetUp() override { canvas = MakeCanvas("canvas", 0)->gameObject; }

    Button* MakeButton(GameObject* parent, const std::string& name, Vec2 pos,
                       Vec2 size = {100, 100}) {
        Image* img = MakeImage(parent, name, pos, size);
        auto* b = img->gameObject->AddComponent<Button>();
        b->onClick.AddListener([this, name] { clicks.push_back(name); });
        return b;
    }
    FocusNavigator& nav() { return e.Get<FocusNavigator>(); }
    void Key(KeyCode key) {
        nav();
        e.input().QueueKeyDown(key);
        e.StepFrame();
    }
    std::string Focused() {
        GameObject* g = nav().focused();
        return g ? g->name : "(none)";
    }
    // The names focus visits from where it is, one key per step.
    std::vector<std::string> Walk(KeyCode key, int steps) {
        std::vector<std::string> seen;
        for (int i = 0; i < steps; ++i) {
            Key(key);
            seen.push_back(Focused());
        }
        return seen;
    }
    std::vector<std::string> CandidateNames() {
        std::vector<std::string> names;
        for (GameObject* g : nav().Candidates()) names.push_back(g->name);
        return names;
    }

    GameObject* canvas = nullptr;
    std::vector<std::string> clicks;
};

// A 2 x 2 grid above a row of three, slightly out of line as laid-out art often is.
class GridFocusTest : public FocusTest {
protected:
    void SetUp() override {
        FocusTest::SetUp();
        MakeButton(canvas, "b", {150, 305});
        MakeButton(canvas, "a", {-150, 300});
        MakeButton(canvas, "c", {-150, 100});
        MakeButton(canvas, "d", {150, 95});
        MakeButton(canvas, "e", {-300, -200});
        MakeButton(canvas, "f", {0, -210});
        MakeButton(canvas, "g", {350, -195});
    }
};

TEST_F(GridFocusTest, TabWalksInReadingOrderAndWraps) {
    EXPECT_EQ(CandidateNames(), (std::vector<std::string>{"a", "b", "c", "d", "e", "f", "g"}));
    Key(KeyCode::Tab);  // the first key lands focus without moving it further
    EXPECT_EQ(Focused(), "a");
    EXPECT_EQ(Walk(KeyCode::Tab, 7), (std::vector<std::string>{"b", "c", "d", "e", "f", "g", "a"}));
    EXPECT_EQ(Walk(KeyCode::ShiftTab, 2), (std::vector<std::string>{"g", "f"}));
}

TEST_F(GridFocusTest, ArrowsGoToTheNearestThatWayAndStopAtTheEdge) {
    nav().SetFocus(e.FindObject("c"));
    struct Case {
        KeyCode key;
        const char* to;
    };
    // From c: right is d; down from d is the row below nearest in line (f, not g); left, up.
    const Case cases[] = {{KeyCode::Right, "d"}, {KeyCode::Down, "f"},  {KeyCode::Left, "e"},
                          {KeyCode::Left, "e"},  {KeyCode::Up, "c"},    {KeyCode::Up, "a"},
                          {KeyCode::Up, "a"},    {KeyCode::Right, "b"}, {KeyCode::Down, "d"}};
    Key(KeyCode::Tab);  // shows the ring on c
    ASSERT_EQ(Focused(), "c");
    for (const Case& c : cases) {
        Key(c.key);
        EXPECT_EQ(Focused(), c.to);
    }
}

// Two buttons side by side over a wide one that reaches under both (the settings popup's
// Export, Import and Statistics): sideways goes to the neighbour, not to the wide one below.
TEST_F(FocusTest, SidewaysGoesToTheNeighbourNotToAWideButtonReachingUnder) {
    MakeButton(canvas, "export", {-190, -200}, {340, 120});
    MakeButton(canvas, "import", {190, -200}, {340, 120});
    MakeButton(canvas, "statistics", {0, -320}, {420, 100});
    Key(KeyCode::Tab);
    ASSERT_EQ(Focused(), "export");
    Key(KeyCode::Right);
    EXPECT_EQ(Focused(), "import");
    Key(KeyCode::Left);
    EXPECT_EQ(Focused(), "export");
    Key(KeyCode::Down);
    EXPECT_EQ(Focused(), "statistics");
}

TEST_F(GridFocusTest, EnterAndSpacePressThroughTheTapPath) {
    nav().SetFocus(e.FindObject("d"));
    Key(KeyCode::Return);
    Key(KeyCode::Space);
    EXPECT_EQ(clicks, (std::vector<std::string>{"d", "d"}));
    // A button turned off takes neither focus nor the press.
    e.FindObject("d")->GetComponent<Button>()->interactable = false;
    Key(KeyCode::Return);
    EXPECT_EQ(clicks.size(), 2u);
    EXPECT_NE(Focused(), "d");
}

TEST_F(GridFocusTest, TheRingShowsFromTheFirstKeyUntilThePointerMoves) {
    DrawList list;
    list.Build(e);
    const size_t plain = list.size();
    nav().SetFocus(e.FindObject("a"));
    e.StepFrame();
    list.Build(e);
    EXPECT_EQ(list.size(), plain);  // focus alone draws nothing
    Key(KeyCode::Down);
    EXPECT_EQ(Focused(), "a");  // the first key only shows where focus is
    ASSERT_TRUE(nav().ringVisible());
    list.Build(e);
    ASSERT_GT(list.size(), plain);
    // The ring lies around the object, over everything drawn before it.
    const Rect a = e.FindObject("a")->transform.WorldBounds();
    for (size_t i = plain; i < list.size(); ++i) {
        const DrawCommand& c = list[i];
        EXPECT_EQ(c.object, e.FindObject("a"));
        bool outside = c.rect.xMax() <= a.xMin || c.rect.xMin >= a.xMax() ||
                       c.rect.yMax() <= a.yMin || c.rect.yMin >= a.yMax();
        EXPECT_TRUE(outside) << "ring piece " << i - plain << " covers the button";
    }
    events().PointerMove({500, 900});
    e.StepFrame();
    EXPECT_FALSE(nav().ringVisible());
    list.Build(e);
    EXPECT_EQ(list.size(), plain);
    EXPECT_EQ(Focused(), "a");  // the focus itself stays for the next key
}

TEST_F(FocusTest, CoveredHiddenAndInactiveObjectsNeverTakeFocus) {
    MakeButton(canvas, "open", {-300, 0});
    MakeButton(canvas, "covered", {0, 0});
    MakeButton(canvas, "inactive", {300, 0})->gameObject->SetActive(false);
    GameObject* hidden = MakeRect(canvas, "hiddenGroup", {0, 300}, {1080, 200});
    auto* group = hidden->AddComponent<CanvasGroup>();
    group->alpha = 0;
    group->blocksRaycasts = false;
    MakeButton(hidden, "hidden", {0, 0});
    // A cover on a higher canvas, as a popup's dim background is.
    Canvas* top = MakeCanvas("top", 5);
    MakeImage(top->gameObject, "cover", {0, 0}, {200, 200});
    EXPECT_EQ(CandidateNames(), (std::vector<std::string>{"open"}));
    EXPECT_EQ(Walk(KeyCode::Right, 3), (std::vector<std::string>{"open", "open", "open"}));
    // Uncovered, the button can take focus again.
    top->gameObject->SetActive(false);
    EXPECT_EQ(CandidateNames(), (std::vector<std::string>{"open", "covered"}));
}

// A 240-unit view over a column of 100-unit cells spaced 150 apart: the first in view, the
// second half out at the bottom edge, the rest out.
class ScrolledFocusTest : public FocusTest {
protected:
    void SetUp() override {
        FocusTest::SetUp();
        Image* view = MakeImage(canvas, "view", {0, 0}, {300, 240});
        scroll = view->gameObject->AddComponent<ScrollRect>();
        content = &MakeRect(view->gameObject, "content", {0, 120}, {300, 1150})->transform;
        content->pivot = {0.5f, 1.f};
        scroll->content = content;
        for (int i = 0; i < 8; ++i)
            MakeButton(content->gameObject, "cell" + std::to_string(i),
                       {0, -50.f - 150.f * float(i)});
    }
    ScrollRect* scroll = nullptr;
    Transform* content = nullptr;
};

TEST_F(ScrolledFocusTest, CellsOutOfTheViewNeverTakeFocusAndArrowsScrollThemIn) {
    EXPECT_EQ(CandidateNames(), (std::vector<std::string>{"cell0", "cell1"}));
    nav().SetFocus(e.FindObject("cell0"));
    Key(KeyCode::Down);
    Key(KeyCode::Down);
    EXPECT_EQ(Focused(), "cell1");
    // Focused while half out, it scrolls fully into view.
    const Rect view = e.FindObject("view")->transform.WorldBounds();
    Rect cell = e.FindObject("cell1")->transform.WorldBounds();
    EXPECT_GE(cell.yMin, view.yMin - 0.01f);
    EXPECT_LE(cell.yMax(), view.yMax() + 0.01f);
    // Down again and again walks the whole column, scrolling as it goes, to the end.
    std::vector<std::string> seen = Walk(KeyCode::Down, 7);
    EXPECT_EQ(seen, (std::vector<std::string>{"cell2", "cell3", "cell4", "cell5", "cell6", "cell7",
                                              "cell7"}));
    cell = e.FindObject("cell7")->transform.WorldBounds();
    EXPECT_GE(cell.yMin, view.yMin - 0.01f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.f);
    // Up walks back and scrolls back.
    EXPECT_EQ(Walk(KeyCode::Up, 7).back(), "cell0");
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.f);
}

// A screen under a popup, each with its scope, as the game lays them out.
class ScopeFocusTest : public FocusTest {
protected:
    void SetUp() override {
        FocusTest::SetUp();
        screen = MakeRect(canvas, "screen", {0, 0}, {1080, 1920});
        screenGroup = screen->AddComponent<CanvasGroup>();
        screenScope = screen->AddComponent<FocusScope>();
        MakeButton(screen, "home", {-400, 800});
        screenScope->mainActions = {MakeButton(screen, "play", {0, 0})->gameObject};
        MakeButton(screen, "other", {0, -300});

        Canvas* popups = MakeCanvas("popups", 10);
        popup = MakeRect(popups->gameObject, "popup", {0, 0}, {1080, 1920});
        popupGroup = popup->AddComponent<CanvasGroup>();
        popupScope = popup->AddComponent<FocusScope>();
        MakeImage(popup, "dim", {0, 0}, {1080, 1920});
        GameObject* ok = MakeButton(popup, "ok", {0, -100})->gameObject;
        GameObject* close = MakeButton(popup, "close", {300, 300})->gameObject;
        popupScope->mainActions = {ok};
        popupScope->cancelActions = {close};
        ShowPopup(false);
    }
    void ShowPopup(bool on) {
        popupGroup->alpha = on ? 1.f : 0.f;
        popupGroup->blocksRaycasts = on;
    }
    GameObject *screen = nullptr, *popup = nullptr;
    CanvasGroup *screenGroup = nullptr, *popupGroup = nullptr;
    FocusScope *screenScope = nullptr, *popupScope = nullptr;
};

TEST_F(ScopeFocusTest, OpeningPutsFocusOnTheMainActionAndClosingGivesItBack) {
    e.StepFrame();
    EXPECT_EQ(Focused(), "play");
    Key(KeyCode::Tab);
    Key(KeyCode::Tab);
    EXPECT_EQ(Focused(), "other");
    ShowPopup(true);
    e.StepFrame();
    EXPECT_EQ(Focused(), "ok");
    // Under the dim cover the screen's buttons are out of reach.
    EXPECT_EQ(Walk(KeyCode::Tab, 2), (std::vector<std::string>{"close", "ok"}));
    ShowPopup(false);
    e.StepFrame();
    EXPECT_EQ(Focused(), "other");
}

TEST_F(ScopeFocusTest, EscapePressesThePopupsCloseElseItIsTheBackKey) {
    e.StepFrame();
    ShowPopup(true);
    e.StepFrame();
    nav();
    e.input().QueueKeyDown(KeyCode::Cancel);
    e.StepFrame();
    EXPECT_EQ(clicks, (std::vector<std::string>{"close"}));
    EXPECT_FALSE(e.input().GetKeyDown(KeyCode::Escape));  // taken: no back key as well
    ShowPopup(false);
    e.StepFrame();
    e.input().QueueKeyDown(KeyCode::Cancel);
    e.StepFrame();
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_TRUE(e.input().GetKeyDown(KeyCode::Escape));  // nothing to close: the back key
}

TEST_F(ScopeFocusTest, ScopeHooksTakeKeysBeforeTheTap) {
    std::vector<std::string> seen;
    screenScope->onSubmit = [&](GameObject* g, KeyCode k) {
        seen.push_back(g->name + (k == KeyCode::Return ? " enter" : " space"));
        return k == KeyCode::Return;  // Enter is the screen's; Space taps
    };
    screenScope->filter = [](GameObject* g) { return g->name != "other"; };
    e.StepFrame();
    Key(KeyCode::Return);
    Key(KeyCode::Space);
    EXPECT_EQ(seen, (std::vector<std::string>{"play enter", "play space"}));
    EXPECT_EQ(clicks, (std::vector<std::string>{"play"}));
    EXPECT_EQ(CandidateNames(), (std::vector<std::string>{"home", "play"}));
}

TEST(FocusInput, AnUntakenEscapeIsTheBackKeyForOneFrame) {
    Input in;
    in.QueueKeyDown(KeyCode::Cancel);
    in.BeginFrame();
    EXPECT_TRUE(in.GetKeyDown(KeyCode::Escape));
    in.TakeCancel();
    EXPECT_FALSE(in.GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(in.GetKeyDown(KeyCode::Cancel));
    in.BeginFrame();
    EXPECT_FALSE(in.GetKeyDown(KeyCode::Cancel));
    EXPECT_FALSE(in.fullscreen());
    in.QueueKeyDown(KeyCode::F11);
    in.BeginFrame();
    EXPECT_TRUE(in.fullscreen());
    in.BeginFrame();
    EXPECT_TRUE(in.fullscreen());  // a toggle, not a held state
    in.QueueKeyDown(KeyCode::F11);
    in.BeginFrame();
    EXPECT_FALSE(in.fullscreen());
}

}  // namespace
