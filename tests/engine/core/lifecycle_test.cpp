/*
 * Runs a real Engine frame by frame and checks which component hooks fire, in what order and in
 * which frame, across scene loads, activation, destruction, pause and quit. Recorder components
 * append strings to one vector, reached through a file-wide pointer that the fixture sets before a
 * test and clears after it. Tests drop earlier entries with events.clear(), so that a comparison
 * covers one phase. The rest checks path lookup, transform arithmetic and the two-frame scene
 * activation, and records no events.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

using namespace engine;

namespace {

// Null outside a running LifecycleTest. The writers dereference it without a check, so Recorder
// and Asker can be used only under that fixture.
std::vector<std::string>* g_events = nullptr;

// Turns each hook call into one entry, the tag plus the hook name, so a test can compare a whole
// sequence at once.
class Recorder : public Component {
public:
    explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
    void Awake() override { Rec("Awake"); }
    void OnEnable() override { Rec("OnEnable"); }
    void Start() override { Rec("Start"); }
    void Update() override {
        if (logUpdates) Rec("Update");
    }
    void OnDisable() override { Rec("OnDisable"); }
    void OnDestroy() override { Rec("OnDestroy"); }
    void OnApplicationPause(bool p) override { Rec(p ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationQuit() override { Rec("Quit"); }
    // Off by default, because an entry per frame would swamp the exact lists that most tests
    // expect.
    bool logUpdates = false;

private:
    void Rec(const char* what) { g_events->push_back(tag_ + "." + what); }
    std::string tag_;
};

// Asks for another component's type during its own Awake, as a service does when it reaches a
// singleton before that singleton's own creation hook ran.
class Asker : public Component {
public:
    void Awake() override {
        g_events->push_back("Asker.Awake");
        auto* r = engine().FindObjectOfType<Recorder>();
        g_events->push_back(r ? "Asker.found" : "Asker.none");
    }
};

// Gives every test its own empty event list.
class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { g_events = &events; }
    // Runs after the test body, whose local Engine is gone by then, so hooks fired while that
    // Engine is destroyed still have a vector to write to.
    void TearDown() override { g_events = nullptr; }
    std::vector<std::string> events;
};

TEST_F(LifecycleTest, OrderAcrossSceneSwitch) {
    Engine e;
    e.scenes().Register(0, "Loading", [](Scene& s) {
        s.CreateObject("a")->AddComponent<Recorder>("A");
        auto* p = s.CreateObject("persist");
        p->AddComponent<Recorder>("P");
    });
    e.scenes().Register(1, "Game", [](Scene& s) {
        s.CreateObject("asker")->AddComponent<Asker>();
        s.CreateObject("b")->AddComponent<Recorder>("B");
    });
    ASSERT_TRUE(e.scenes().LoadScene(0));
    // Has to happen before the next scene is activated, which removes the objects of the old scene
    // that were not marked like this.
    e.DontDestroyOnLoad(e.FindObject("persist"));
    // Loading by LoadScene is complete when it returns: Awake and OnEnable have run, as a pair for
    // one component before the next one gets its turn. Start waits for a frame.
    EXPECT_EQ(events, (std::vector<std::string>{"A.Awake", "A.OnEnable", "P.Awake", "P.OnEnable"}));
    events.clear();
    e.StepFrame();
    EXPECT_EQ(events, (std::vector<std::string>{"A.Start", "P.Start"}));
    events.clear();

    auto op = e.scenes().LoadSceneAsync(1);
    ASSERT_TRUE(op);
    // Set before any step, since a load that is not held back activates in its second frame.
    op->allowSceneActivation = false;
    for (int i = 0; i < 5; ++i) e.StepFrame();
    // Progress stops at 0.9 while activation is held back, however many frames pass. Only
    // activation takes it to the end.
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_TRUE(events.empty()) << "a held-back scene runs no hooks";
    EXPECT_EQ(e.FindObject("b"), nullptr) << "objects of an unloaded scene are not found";

    op->allowSceneActivation = true;
    // One step is enough, because the scene was already built during the held-back frames.
    e.StepFrame();
    EXPECT_TRUE(op->isDone());
    // The old scene is torn down before any hook of the new one runs. P has no entry at all: its
    // object was kept, so it is neither disabled nor woken again.
    EXPECT_EQ(events, (std::vector<std::string>{"A.OnDisable", "A.OnDestroy", "Asker.Awake",
                                                "Asker.found", "B.Awake", "B.OnEnable"}));
    events.clear();
    e.StepFrame();
    // B starts in the frame after its activation. P.Start is missing because a kept component does
    // not start twice.
    EXPECT_EQ(events, (std::vector<std::string>{"B.Start"}));
    EXPECT_NE(e.FindObject("persist"), nullptr);
    EXPECT_EQ(e.FindObject("a"), nullptr);
}

TEST_F(LifecycleTest, InactiveObjectAwakesOnFirstActivation) {
    Engine e;
    auto* go = e.CreateObject("x");
    // Must come before AddComponent, which on an active object would run Awake and OnEnable at
    // once.
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>("X");
    e.StepFrame();
    EXPECT_TRUE(events.empty());
    go->SetActive(true);
    e.StepFrame();
    // Switched on only after the frame that ran Start, so the next step adds exactly one X.Update
    // to the list.
    r->logUpdates = true;
    e.StepFrame();
    // No step follows, so the expected X.OnDisable shows that SetActive runs the hook itself.
    go->SetActive(false);
    EXPECT_EQ(events, (std::vector<std::string>{"X.Awake", "X.OnEnable", "X.Start", "X.Update",
                                                "X.OnDisable"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtEndOfFrame) {
    Engine e;
    auto* go = e.CreateObject("x");
    auto* child = go->CreateChild("child");
    child->AddComponent<Recorder>("C");
    // The handle can still be asked after the object is gone, when the raw pointer must no longer
    // be used.
    auto h = go->GetHandle();
    e.StepFrame();
    events.clear();
    // Only queues the object. Until the next step ends, the handle stays alive and no hook has
    // run.
    e.Destroy(go);
    EXPECT_TRUE(h.IsAlive());
    EXPECT_TRUE(events.empty());
    e.StepFrame();
    EXPECT_FALSE(h.IsAlive());
    // The Recorder sits on the child, so these entries show that destroying an object takes its
    // subtree along, with OnDisable before OnDestroy.
    EXPECT_EQ(events, (std::vector<std::string>{"C.OnDisable", "C.OnDestroy"}));
}

TEST_F(LifecycleTest, PauseAndQuitReachAwakeComponents) {
    Engine e;
    e.CreateObject("x")->AddComponent<Recorder>("X");
    events.clear();
    e.SendApplicationPause(true);
    EXPECT_TRUE(e.isPaused());
    int frame = e.time().frameCount();
    // X has not started yet, and this step must not start it: an X.Start would break the exact
    // list below.
    e.StepFrame();
    EXPECT_EQ(e.time().frameCount(), frame) << "a paused application advances no clock";
    e.SendApplicationPause(false);
    e.SendApplicationQuit();
    EXPECT_EQ(events, (std::vector<std::string>{"X.Pause(true)", "X.Pause(false)", "X.Quit"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
    struct Spawner : Component {
        bool spawned = false;
        void Update() override {
            if (spawned) return;
            spawned = true;
            // AddComponent runs Awake and OnEnable before it returns. With logUpdates set right
            // away, an Update in this same frame would show up in the list too.
            gameObject->AddComponent<Recorder>("N")->logUpdates = true;
        }
    };
    Engine e;
    e.CreateObject("s")->AddComponent<Spawner>();
    e.StepFrame();
    EXPECT_EQ(events, (std::vector<std::string>{"N.Awake", "N.OnEnable"}));
    e.StepFrame();
    EXPECT_EQ(events, (std::vector<std::string>{"N.Awake", "N.OnEnable", "N.Start", "N.Update"}));
}

// The start pass runs only after something could have made a component startable; whatever
// that was, the component starts on the next frame, once, after idle frames.
TEST_F(LifecycleTest, AComponentStartsWhenItBecomesStartableHoweverThatHappens) {
    // Each case first keeps the component from starting, then lifts that one obstacle. The
    // functions are plain pointers, so the lambdas capture nothing and get the objects as
    // arguments.
    struct Case {
        const char* what;
        void (*setUp)(GameObject* holder, GameObject* other, Recorder* r);
        void (*makeStartable)(GameObject* holder, GameObject* other, Recorder* r);
    };
    const Case cases[] = {
        {"its object is activated",
         [](GameObject* h, GameObject*, Recorder*) { h->SetActive(false); },
         [](GameObject* h, GameObject*, Recorder*) { h->SetActive(true); }},
        {"it is enabled", [](GameObject*, GameObject*, Recorder* r) { r->SetEnabled(false); },
         [](GameObject*, GameObject*, Recorder* r) { r->SetEnabled(true); }},
        {"its parent is activated",
         [](GameObject* h, GameObject* o, Recorder*) {
             // The holder's own active flag stays on. It is inactive only through its parent.
             o->SetActive(false);
             h->SetParent(o);
         },
         [](GameObject*, GameObject* o, Recorder*) { o->SetActive(true); }},
        {"it moves under an active parent",
         [](GameObject* h, GameObject* o, Recorder*) {
             // Here neither flag changes later: the holder becomes active purely by moving from an
             // inactive parent to an active one.
             GameObject* hidden = o->engine().CreateObject("hidden");
             hidden->SetActive(false);
             h->SetParent(hidden);
         },
         [](GameObject* h, GameObject* o, Recorder*) { h->SetParent(o); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Also drops what the previous case's Engine wrote when it was destroyed at the end of its
        // round.
        events.clear();
        Engine e;
        GameObject* other = e.CreateObject("other");
        GameObject* holder = e.CreateObject("holder");
        auto* r = holder->AddComponent<Recorder>("R");
        r->logUpdates = true;
        c.setUp(holder, other, r);
        // Idle frames with nothing to start, so that the later change alone has to bring the start
        // pass back.
        for (int i = 0; i < 5; ++i) e.StepFrame();
        EXPECT_EQ(std::count(events.begin(), events.end(), "R.Start"), 0);
        c.makeStartable(holder, other, r);
        events.clear();
        e.StepFrame();
        e.StepFrame();
        EXPECT_EQ(std::count(events.begin(), events.end(), "R.Start"), 1);
        // Two steps give two updates and one start, so the first Update comes in the same frame as
        // Start.
        EXPECT_EQ(std::count(events.begin(), events.end(), "R.Update"), 2);
    }
}

// A component without its own Update or LateUpdate is left out of the frame loops; one that
// has them keeps getting them every frame, beside any number of the others.
TEST_F(LifecycleTest, OnlyComponentsWithTheirOwnUpdatesAreUpdated) {
    struct Counts : Component {
        int updates = 0, lates = 0;
        void Update() override { ++updates; }
        void LateUpdate() override { ++lates; }
    };
    // Overrides just one of the two hooks, to show that either is enough to be called each frame.
    struct LateOnly : Component {
        int lates = 0;
        void LateUpdate() override { ++lates; }
    };
    struct Quiet : Component {};
    Engine e;
    for (int i = 0; i < 50; ++i) e.CreateObject("q")->AddComponent<Quiet>();
    auto* counts = e.CreateObject("c")->AddComponent<Counts>();
    auto* late = e.CreateObject("l")->AddComponent<LateOnly>();
    for (int i = 0; i < 10; ++i) e.StepFrame();
    EXPECT_EQ(counts->updates, 10);
    EXPECT_EQ(counts->lates, 10);
    EXPECT_EQ(late->lates, 10);
}

TEST_F(LifecycleTest, ExceptionInHookIsLoggedNotThrown) {
    struct Thrower : Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    Engine e;
    e.CreateObject("t")->AddComponent<Thrower>();
    // StepFrame catches what a hook throws and writes its message to the log as an error.
    EXPECT_NO_THROW(e.StepFrame());
    EXPECT_TRUE(e.log().Contains(LogLevel::Error, "boom"));
}

TEST(EngineFind, PathsStartAtAnyObject) {
    Engine e;
    auto* root = e.CreateObject("UIManager");
    auto* home = root->CreateChild("ScreenHome");
    auto* btn = home->CreateChild("btnCreate");
    // The first segment may name an object at any depth; ScreenHome is a child, not a root.
    EXPECT_EQ(e.FindObject("ScreenHome/btnCreate"), btn);
    EXPECT_EQ(e.FindObject("UIManager/ScreenHome/btnCreate"), btn);
    EXPECT_EQ(e.FindObject("ScreenHome/nothing"), nullptr);
    EXPECT_EQ(btn->Path(), "UIManager/ScreenHome/btnCreate");
}

// Each segment after the first names the nearest descendant (breadth-first, first in
// sibling order), so a short path survives a wrapper and the full path finds the same object.
TEST(EngineFind, LaterSegmentsNameTheNearestDescendant) {
    Engine e;
    auto* screen = e.CreateObject("ScreenInGame");
    auto* scroll = screen->CreateChild("scrollContent");
    auto* content = scroll->CreateChild("content");
    auto* cell0 = content->CreateChild("cellItem#0");
    auto* label = cell0->CreateChild("txtName");
    // A shallower object of the same name wins over a deeper one found first depth-first.
    auto* header = screen->CreateChild("header");
    // Three levels below the screen, against two for the one under header. As scrollContent comes
    // before header, a depth-first search would meet this one first.
    auto* deepName = scroll->CreateChild("box")->CreateChild("txtTitle");
    auto* shallowName = header->CreateChild("txtTitle");
    // Between two at the same depth, the first in sibling order.
    auto* firstTwin = scroll->CreateChild("twin");
    header->CreateChild("twin");

    struct Case {
        const char* path;
        GameObject* expected;
        // The part of the path that was resolved, spelled as the caller wrote it and not as the
        // full path of the object reached.
        const char* reached;  // on a miss
    };
    for (const Case& c : {
             // A segment is looked for only below the object found before it. That is why
             // cellItem#0/header misses although a header exists elsewhere under the screen.
             Case{"ScreenInGame/cellItem#0", cell0, ""},
             Case{"ScreenInGame/scrollContent/content/cellItem#0", cell0, ""},
             Case{"ScreenInGame/content/cellItem#0/txtName", label, ""},
             Case{"ScreenInGame/txtName", label, ""},
             Case{"content/txtName", label, ""},
             Case{"ScreenInGame/txtTitle", shallowName, ""},
             Case{"scrollContent/txtTitle", deepName, ""},
             Case{"ScreenInGame/twin", firstTwin, ""},
             Case{"ScreenInGame/content/nothing", nullptr, "ScreenInGame/content"},
             Case{"ScreenInGame/cellItem#0/header", nullptr, "ScreenInGame/cellItem#0"},
             Case{"ScreenInGame/nothing/txtName", nullptr, "ScreenInGame"},
             Case{"Nobody/txtName", nullptr, ""},
         }) {
        // A starting value no path produces, so a miss that leaves the string untouched fails the
        // check.
        std::string reached = "unset";
        EXPECT_EQ(e.FindObject(c.path, &reached), c.expected) << c.path;
        if (!c.expected) {
            EXPECT_EQ(reached, c.reached) << c.path;
        }
    }
}

TEST(TransformTest, WorldPositionScaleAndHitTest) {
    Engine e;
    auto* parent = e.CreateObject("p");
    parent->transform.localPosition = {100, 50};
    parent->transform.localScale = {2, 2, 1};
    auto* child = parent->CreateChild("c");
    child->transform.localPosition = {10, 0};
    child->transform.sizeDelta = {20, 10};
    // The local offset is scaled by the parent and then added to its position: 100 + 10 * 2 = 120,
    // and 50 + 0 * 2 = 50.
    EXPECT_FLOAT_EQ(child->transform.position().x, 120);
    EXPECT_FLOAT_EQ(child->transform.position().y, 50);
    // The child covers x 100..140, y 40..60 in world units.
    EXPECT_TRUE(child->transform.ContainsWorldPoint({101, 41}));
    EXPECT_FALSE(child->transform.ContainsWorldPoint({141, 50}));
    EXPECT_FALSE(child->transform.ContainsWorldPoint({120, 61}));
    // With true the world placement is kept, so the child takes over the parent's scale of 2 as
    // its own.
    child->SetParent(nullptr, true);
    EXPECT_FLOAT_EQ(child->transform.position().x, 120);
    EXPECT_FLOAT_EQ(child->transform.localScale.x, 2);
    parent->transform.localScale = {0, 0, 1};
    auto* flat = parent->CreateChild("flat");
    // Under a zero scale the object shrinks to the point (100, 50). Even that exact point must not
    // count as a hit.
    EXPECT_FALSE(flat->transform.ContainsWorldPoint({100, 50}));
}

}  // namespace

namespace {

TEST(SceneManagerTest, UnknownScenesAreLoggedNotLoaded) {
    Engine e;
    e.scenes().Register(0, "Loading", [](Scene& s) { s.CreateObject("x"); });
    EXPECT_FALSE(e.scenes().LoadScene(7));
    EXPECT_FALSE(e.scenes().LoadScene("Nowhere"));
    // The asynchronous form reports an unknown scene with a null operation, so callers must test
    // it before use.
    EXPECT_EQ(e.scenes().LoadSceneAsync(3), nullptr);
    EXPECT_EQ(e.scenes().LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_TRUE(e.log().Contains(LogLevel::Error, "No scene with build index 7 is registered"));
    EXPECT_TRUE(e.log().Contains(LogLevel::Error, "No scene named 'Nowhere' is registered"));
    EXPECT_EQ(e.scenes().BuildIndexOf("Loading"), 0);
    // The failed requests leave the registered scene loadable, here by name instead of index.
    EXPECT_TRUE(e.scenes().LoadScene("Loading"));
    EXPECT_NE(e.FindObject("x"), nullptr);
}

TEST(SceneManagerTest, ActivationWaitsForReleaseAndAtLeastOneFrame) {
    Engine e;
    e.scenes().Register(1, "Game", [](Scene& s) { s.CreateObject("g"); });
    auto op = e.scenes().LoadSceneAsync("Game");
    ASSERT_TRUE(op);
    // Requesting the load does no building yet. That takes a step.
    EXPECT_EQ(op->progress(), 0.f);
    e.StepFrame();
    EXPECT_EQ(op->progress(), 0.9f) << "built in the first frame";
    EXPECT_FALSE(op->isDone()) << "activation comes no earlier than the next frame";
    // The scene is built at this point, but its objects cannot be found until it is activated.
    EXPECT_EQ(e.FindObject("g"), nullptr);
    e.StepFrame();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(op->progress(), 1.f);
    EXPECT_NE(e.FindObject("g"), nullptr);
    EXPECT_EQ(e.scenes().GetActiveScene()->name, "Game");
}

}  // namespace
