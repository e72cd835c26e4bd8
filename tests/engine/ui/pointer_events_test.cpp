/*
 * Checks how queued pointer input turns into down, up, click, drag, enter and exit calls on UI
 * objects. PointerDown, PointerMove and PointerUp only queue; the calls go out on Dispatch or at
 * the next StepFrame, so expectations come after one of these. Small recording components append a
 * line per call to the fixture's log, which lets a test compare the full order of calls at once.
 * Button and Toggle are tested on top of the same path through their listeners.
 */
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Toggle.h"

using namespace engine;
using engine::testing::UiFixture;

namespace {

// Default stream formatting prints whole floats without a decimal point, so {10, 20} becomes
// "10,20" and the expected strings can stay short.
std::string Fmt(Vec2 v) {
    std::ostringstream s;
    s << v.x << "," << v.y;
    return s.str();
}

// Writes every pointer event it gets, with positions, to a shared log.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    // The log is borrowed, not owned, and has to outlive every call to the recorder.
    explicit Recorder(std::vector<std::string>* log) : log_(log) {}
    void OnPointerDown(PointerEventData& d) override { Rec("down", d.position); }
    void OnPointerUp(PointerEventData& d) override { Rec("up", d.position); }
    void OnPointerClick(PointerEventData& d) override { Rec("click", d.position); }
    void OnBeginDrag(PointerEventData& d) override {
        Rec("begin", d.position);
        // Kept in a field rather than in the log, so the expected strings need not carry it.
        pressPosition = d.pressPosition;
    }
    void OnDrag(PointerEventData& d) override { Rec("drag", d.position, d.delta); }
    void OnEndDrag(PointerEventData& d) override { Rec("end", d.position); }
    Vec2 pressPosition{};

private:
    void Rec(const char* what, Vec2 p) {
        log_->push_back(gameObject->name + "." + what + "@" + Fmt(p));
    }
    // Drag entries add the delta after the position, as in "card.drag@12,0 d7,0".
    void Rec(const char* what, Vec2 p, Vec2 d) {
        log_->push_back(gameObject->name + "." + what + "@" + Fmt(p) + " d" + Fmt(d));
    }
    std::vector<std::string>* log_;
};

class PointerEventsTest : public UiFixture {
protected:
    void SetUp() override { canvas = MakeCanvas("canvas", 0); }
    Canvas* canvas = nullptr;
    // Members of a derived fixture are destroyed before those of its base, so recorders must not
    // write here from teardown callbacks.
    std::vector<std::string> log;
};

TEST_F(PointerEventsTest, TapSendsDownUpClick) {
    Image* card = MakeImage(canvas->gameObject, "card", {0, 0}, {200, 200});
    card->gameObject->AddComponent<Recorder>(&log);
    // The fixture's Click leaves its events already delivered, so no Dispatch is needed before the
    // log is read.
    Click({10, 20});
    EXPECT_EQ(log,
              (std::vector<std::string>{"card.down@10,20", "card.up@10,20", "card.click@10,20"}));
}

TEST_F(PointerEventsTest, DragSendsBeginDragEndWithPositionsAndNoClick) {
    Image* card = MakeImage(canvas->gameObject, "card", {0, 0}, {200, 200});
    auto* rec = card->gameObject->AddComponent<Recorder>(&log);
    events().PointerDown({0, 0});
    events().PointerMove({5, 0});     // under the threshold: nothing yet
    events().PointerMove({12, 0});    // past it: the drag begins
    events().PointerMove({300, 40});  // off the card: still the same drag
    events().PointerUp({300, 40});
    e.StepFrame();  // queued events go out at the start of the frame
    // Deltas count from the previous pointer position, not from the press or the last drag call:
    // the first is 12 - 5 = 7, although the move to 5 was never reported. The move that crosses
    // the threshold yields both begin and drag. On release, up comes before end.
    EXPECT_EQ(log, (std::vector<std::string>{"card.down@0,0", "card.begin@12,0",
                                             "card.drag@12,0 d7,0", "card.drag@300,40 d288,40",
                                             "card.up@300,40", "card.end@300,40"}));
    EXPECT_EQ(rec->pressPosition, Vec2(0, 0));

    // Dragged away and back onto the card: still no click.
    log.clear();
    // The release is back at the press point and over the same card, so only the memory of the
    // drag can hold the click back.
    events().PointerDown({0, 0});
    events().PointerMove({50, 0});
    events().PointerMove({0, 0});
    events().PointerUp({0, 0});
    events().Dispatch();
    EXPECT_EQ(std::count(log.begin(), log.end(), "card.click@0,0"), 0);
    EXPECT_EQ(log.back(), "card.end@0,0");
}

TEST_F(PointerEventsTest, ReleaseFarFromThePressWithoutMovesStillDrags) {
    Image* card = MakeImage(canvas->gameObject, "card", {0, 0}, {200, 200});
    card->gameObject->AddComponent<Recorder>(&log);
    events().PointerDown({0, 0});
    // The release itself is checked against the drag threshold, so begin and drag are sent before
    // up and end, with the whole 400 as one delta.
    events().PointerUp({400, 0});
    events().Dispatch();
    EXPECT_EQ(log, (std::vector<std::string>{"card.down@0,0", "card.begin@400,0",
                                             "card.drag@400,0 d400,0", "card.up@400,0",
                                             "card.end@400,0"}));
}

TEST_F(PointerEventsTest, ReleaseOverAnotherObjectIsNoClick) {
    Image* a = MakeImage(canvas->gameObject, "a", {-200, 0}, {100, 100});
    auto* btn = a->gameObject->AddComponent<Button>();
    // Spans x 150 to 250, so the release below lands on a real object rather than on empty canvas.
    MakeImage(canvas->gameObject, "b", {200, 0}, {100, 100});
    int clicks = 0;
    btn->onClick.AddListener([&] { ++clicks; });
    events().PointerDown({-200, 0});
    events().PointerUp({200, 0});
    events().Dispatch();
    EXPECT_EQ(clicks, 0);
    // The failed click must leave no state behind: a normal tap on the same button still counts.
    Click({-200, 0});
    EXPECT_EQ(clicks, 1);
}

// A press on a button inside a draggable area: once the area takes the drag, the button is
// released at once and never clicked.
TEST_F(PointerEventsTest, DragTakenByAncestorReleasesThePressedButton) {
    Image* area = MakeImage(canvas->gameObject, "area", {0, 0}, {800, 800});
    // The recorder could also take presses, but the button is found first on the way up from the
    // hit object. That is why the log below has no area.down or area.up, only the drag calls.
    area->gameObject->AddComponent<Recorder>(&log);
    Image* btnImage = MakeImage(area->gameObject, "btn", {0, 0}, {100, 100});
    auto* btn = btnImage->gameObject->AddComponent<Button>();
    int clicks = 0, downs = 0, ups = 0;
    btn->onClick.AddListener([&] { ++clicks; });
    btn->onPointerDown.AddListener([&](const PointerEventData&) { ++downs; });
    btn->onPointerUp.AddListener([&](const PointerEventData&) { ++ups; });

    events().PointerDown({0, 0});
    // 30 units pass the threshold. The button handles no drags, so the search for a drag receiver
    // goes on to its parent.
    events().PointerMove({0, 30});
    events().Dispatch();
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);  // released when the drag began
    EXPECT_FALSE(btn->isPressed());
    // The pointer is back over the button, yet it gets neither a second up nor a click, because
    // its press ended when the drag began. The area still gets a last drag for the move from 30 to
    // 0.
    events().PointerUp({0, 0});
    events().Dispatch();
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"area.begin@0,30", "area.drag@0,30 d0,30",
                                             "area.drag@0,0 d0,-30", "area.end@0,0"}));
}

TEST_F(PointerEventsTest, HandlerIsFoundByWalkingUpAndAllItsComponentsAreCalled) {
    Image* card = MakeImage(canvas->gameObject, "card", {0, 0}, {300, 300});
    auto* btn = card->gameObject->AddComponent<Button>();
    card->gameObject->AddComponent<Recorder>(&log);           // a press effect beside the button
    MakeImage(card->gameObject, "icon", {0, 0}, {100, 100});  // hit first, has no handler
    int clicks = 0;
    btn->onClick.AddListener([&] { ++clicks; });
    // The icon is the topmost hit; the walk up stops at the card, where the button and the
    // recorder both get the events.
    Click({0, 0});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"card.down@0,0", "card.up@0,0", "card.click@0,0"}));
}

TEST_F(PointerEventsTest, NonInteractableButtonOrGroupGetsNoClick) {
    Image* img = MakeImage(canvas->gameObject, "btn", {0, 0}, {100, 100});
    auto* btn = img->gameObject->AddComponent<Button>();
    // Sits on the canvas object, so its settings reach the button as a descendant.
    auto* group = canvas->gameObject->AddComponent<CanvasGroup>();
    int clicks = 0, downs = 0;
    btn->onClick.AddListener([&] { ++clicks; });
    btn->onPointerDown.AddListener([&](const PointerEventData&) { ++downs; });

    // The flag is read when input arrives, so it can be switched between clicks without rebuilding
    // anything.
    btn->interactable = false;
    EXPECT_FALSE(events().IsInteractable(img->gameObject));
    Click({0, 0});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(downs, 0);

    btn->interactable = true;
    group->interactable = false;
    EXPECT_FALSE(events().IsInteractable(img->gameObject));
    EXPECT_FALSE(btn->IsInteractable());
    Click({0, 0});
    EXPECT_EQ(clicks, 0);

    group->interactable = true;
    EXPECT_TRUE(events().IsInteractable(img->gameObject));
    Click({0, 0});
    EXPECT_EQ(clicks, 1);
    // Three taps were made in all; a count of one shows that the blocked ones did not deliver a
    // press either.
    EXPECT_EQ(downs, 1);
}

TEST_F(PointerEventsTest, ButtonListenersRunInOrderAndCanBeRemoved) {
    auto* btn = MakeImage(canvas->gameObject, "btn", {0, 0}, {100, 100})
                    ->gameObject->AddComponent<Button>();
    std::string order;
    btn->onClick.AddListener([&] { order += "a"; });
    // AddListener returns an id, which is the handle RemoveListener needs later.
    uint64_t b = btn->onClick.AddListener([&] { order += "b"; });
    Click({0, 0});
    btn->onClick.RemoveListener(b);
    Click({0, 0});
    // The first click adds "ab" in the order of registration, the second only "a".
    EXPECT_EQ(order, "aba");
}

TEST_F(PointerEventsTest, ToggleFlipsOnClickAndDrivesItsGraphic) {
    Image* box = MakeImage(canvas->gameObject, "toggle", {0, 0}, {100, 100});
    Image* check = MakeImage(box->gameObject, "check", {0, 0}, {50, 50});
    // Takes the check mark out of hit testing, so the tap lands on the box that holds the toggle.
    check->raycastTarget = false;
    auto* toggle = box->gameObject->AddComponent<Toggle>();
    toggle->graphic = check;
    std::vector<bool> changes;
    toggle->onValueChanged.AddListener([&](bool on) { changes.push_back(on); });

    EXPECT_TRUE(toggle->isOn());
    Click({0, 0});
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(check->enabled());
    Click({0, 0});
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(check->enabled());

    // Updates the graphic but skips the listeners, which is why this change leaves no entry in the
    // list below.
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(check->enabled());
    toggle->SetIsOn(false);  // no change, no call
    toggle->SetIsOn(true);
    // The entries come from the two clicks (false, true) and the last SetIsOn(true).
    EXPECT_EQ(changes, (std::vector<bool>{false, true, true}));

    toggle->interactable = false;
    Click({0, 0});
    EXPECT_TRUE(toggle->isOn());
}

TEST_F(PointerEventsTest, CoveredButtonIsNotClicked) {
    auto* btn = MakeImage(canvas->gameObject, "btn", {0, 0}, {100, 100})
                    ->gameObject->AddComponent<Button>();
    // Order 10 against 0 puts this canvas in front, and its shade covers the tapped point without
    // having any handler. Being hit is enough to keep the tap from the button behind.
    Canvas* over = MakeCanvas("over", 10);
    auto* overGroup = over->gameObject->AddComponent<CanvasGroup>();
    MakeImage(over->gameObject, "shade", {0, 0}, {1080, 1920});
    int clicks = 0;
    btn->onClick.AddListener([&] { ++clicks; });
    Click({0, 0});
    EXPECT_EQ(clicks, 0);
    overGroup->blocksRaycasts = false;  // hidden popup: the point goes through
    Click({0, 0});
    EXPECT_EQ(clicks, 1);
}

// Logs hover changes only, without positions, since the enter and exit order is what matters here.
class EnterExit : public Component, public IPointerEnterHandler, public IPointerExitHandler {
public:
    explicit EnterExit(std::vector<std::string>* log) : log_(log) {}
    void OnPointerEnter(PointerEventData&) override {
        log_->push_back(gameObject->name + ".enter");
    }
    void OnPointerExit(PointerEventData&) override { log_->push_back(gameObject->name + ".exit"); }

private:
    std::vector<std::string>* log_;
};

TEST_F(PointerEventsTest, EnterAndExitFollowThePointerUpToTheCommonParent) {
    Image* panel = MakeImage(canvas->gameObject, "panel", {0, 0}, {600, 200});
    panel->gameObject->AddComponent<EnterExit>(&log);
    Image* a = MakeImage(panel->gameObject, "a", {-200, 0}, {100, 100});
    Image* b = MakeImage(panel->gameObject, "b", {200, 0}, {100, 100});
    a->gameObject->AddComponent<EnterExit>(&log);
    b->gameObject->AddComponent<EnterExit>(&log);
    // No button is pressed in this test; hovering is tracked from moves alone.
    events().PointerMove({-200, 0});
    events().PointerMove({200, 0});
    events().PointerMove({0, 0});
    events().PointerMove({0, 500});
    events().Dispatch();
    // Entering goes from the hit object outwards: a, then panel. Going from a to b leaves the
    // panel silent, because it is a parent of both. At {0, 0} the panel itself is hit, so only b
    // exits; at {0, 500} nothing is hit and the panel exits too.
    EXPECT_EQ(log, (std::vector<std::string>{"a.enter", "panel.enter", "a.exit", "b.enter",
                                             "b.exit", "panel.exit"}));
}

// Throws from a click callback, to check that the exception is caught around each handler instead
// of ending the dispatch.
class Thrower : public Component, public IPointerClickHandler {
public:
    void OnPointerClick(PointerEventData&) override { throw std::runtime_error("boom"); }
};

TEST_F(PointerEventsTest, ThrowingHandlerIsLoggedAndTheOthersStillRun) {
    Image* img = MakeImage(canvas->gameObject, "btn", {0, 0}, {100, 100});
    // Added ahead of the button, so the button's listener has to run despite the exception beside
    // it.
    img->gameObject->AddComponent<Thrower>();
    auto* btn = img->gameObject->AddComponent<Button>();
    int clicks = 0;
    btn->onClick.AddListener([&] { ++clicks; });
    Click({0, 0});
    EXPECT_EQ(clicks, 1);
    // The error entry names the component type and the callback, followed by the exception's own
    // text.
    EXPECT_TRUE(e.log().Contains(LogLevel::Error, "Thrower.OnPointerClick: boom"));
}

TEST_F(PointerEventsTest, ObjectDestroyedDuringAPressIsForgotten) {
    Image* card = MakeImage(canvas->gameObject, "card", {0, 0}, {200, 200});
    card->gameObject->AddComponent<Recorder>(&log);
    events().PointerDown({0, 0});
    events().PointerMove({0, 50});
    events().Dispatch();
    // Destroyed in the middle of a drag, while the event system still has the card as its press
    // and drag receiver.
    e.Destroy(card->gameObject);
    e.StepFrame();
    events().PointerMove({0, 80});
    events().PointerUp({0, 80});
    events().Dispatch();
    // The log ends with the first drag: the later move and release reach nobody, not even with an
    // end call. The release must still clear the pressed state.
    EXPECT_EQ(log, (std::vector<std::string>{"card.down@0,0", "card.begin@0,50",
                                             "card.drag@0,50 d0,50"}));
    EXPECT_FALSE(events().IsPointerDown());
}

TEST_F(PointerEventsTest, TwoPointersDragTwoObjectsAtOnce) {
    MakeImage(canvas->gameObject, "left", {-300, 0}, {200, 200})
        ->gameObject->AddComponent<Recorder>(&log);
    MakeImage(canvas->gameObject, "right", {300, 0}, {200, 200})
        ->gameObject->AddComponent<Recorder>(&log);
    // The second argument is the pointer id. Press, drag and last position are kept per id: with
    // one shared position, the left move would report a delta from {300, 0}, that is -600,40
    // instead of 0,40.
    events().PointerDown({-300, 0}, 0);
    events().PointerDown({300, 0}, 1);
    events().PointerMove({-300, 40}, 0);
    events().PointerMove({300, -40}, 1);
    events().PointerUp({-300, 40}, 0);
    events().PointerUp({300, -40}, 1);
    events().Dispatch();
    // Calls follow the order in which the events were queued, so the two drags interleave.
    EXPECT_EQ(log,
              (std::vector<std::string>{
                  "left.down@-300,0", "right.down@300,0", "left.begin@-300,40",
                  "left.drag@-300,40 d0,40", "right.begin@300,-40", "right.drag@300,-40 d0,-40",
                  "left.up@-300,40", "left.end@-300,40", "right.up@300,-40", "right.end@300,-40"}));
}

TEST_F(PointerEventsTest, EventsWaitForTheNextFrame) {
    auto* btn = MakeImage(canvas->gameObject, "btn", {0, 0}, {100, 100})
                    ->gameObject->AddComponent<Button>();
    int clicks = 0;
    btn->onClick.AddListener([&] { ++clicks; });
    events().PointerDown({0, 0});
    events().PointerUp({0, 0});
    // One queue entry per input call; the click is worked out during delivery and is not an entry
    // of its own.
    EXPECT_EQ(events().queuedCount(), 2);
    EXPECT_EQ(clicks, 0);
    e.StepFrame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(events().queuedCount(), 0);
}

}  // namespace
