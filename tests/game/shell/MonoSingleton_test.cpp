/*
 * Checks how a MonoSingleton gets registered: by its own creation hook, by a request that finds it
 * in the scene, or by a request that has to create it. Counter tallies its Initiate calls, which
 * tells these paths apart. Instance takes no engine, so each test keeps one engine alive at a time
 * and the lookup answers for that one.
 */
#include "game/base/MonoSingleton.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"

namespace {

class Counter : public MonoSingleton<Counter> {
public:
    int initiated = 0;
    void Initiate() override { ++initiated; }
};

class Reader : public engine::Component {
public:
    Counter* seen = nullptr;
    // Asks while the scene is still waking up, possibly before the Counter's own hook has run.
    void Awake() override { seen = Counter::Instance(); }
};

TEST(MonoSingleton, CreatedOnDemandRunsInitiateTwice) {
    engine::Engine e;
    Counter* c = Counter::Instance();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->gameObject->name, "Temp Instance of Counter");
    EXPECT_EQ(c->initiated, 2) << "once by the creation hook, once by Instance";
    EXPECT_TRUE(e.log().Contains(engine::LogLevel::Warning,
                                 "No instance of Counter, a temporary one is created."));
    EXPECT_EQ(Counter::Instance(), c);
    EXPECT_EQ(c->initiated, 2) << "a registered instance is returned without set-up";
}

TEST(MonoSingleton, SecondInstanceDestroysItsObject) {
    engine::Engine e;
    auto* first = e.CreateObject("first")->AddComponent<Counter>();
    auto* secondObj = e.CreateObject("second");
    secondObj->AddComponent<Counter>();
    // The object is gone after the next frame, so its fate is read through a handle; the raw
    // pointer would dangle by then.
    auto h = secondObj->GetHandle();
    EXPECT_TRUE(
        e.log().Contains(engine::LogLevel::Error,
                         "Another instance of Counter is already exist! Destroying self..."));
    e.StepFrame();
    EXPECT_FALSE(h.IsAlive());
    EXPECT_EQ(Counter::Instance(), first);
    EXPECT_EQ(first->initiated, 1);
}

// A service asked for by an earlier object of its scene is registered by that request; its
// own creation hook later finds itself registered and does nothing.
TEST(MonoSingleton, FoundBeforeItsOwnCreationHook) {
    engine::Engine e;
    e.scenes().Register(0, "s", [](engine::Scene& s) {
        // The reader must come before the counter, or the counter's hook would run first and the
        // request would simply find it registered.
        s.CreateObject("reader")->AddComponent<Reader>();
        s.CreateObject("counter")->AddComponent<Counter>();
    });
    e.scenes().LoadScene(0);
    auto* reader = e.FindObjectOfType<Reader>();
    ASSERT_NE(reader->seen, nullptr);
    EXPECT_EQ(reader->seen->gameObject->name, "counter");
    EXPECT_EQ(reader->seen->initiated, 1);
    EXPECT_FALSE(e.log().Contains("Temp Instance"));
    EXPECT_FALSE(e.log().Contains("Another instance"));
}

TEST(MonoSingleton, WorldsDoNotShareInstances) {
    Counter* inFirst = nullptr;
    {
        engine::Engine e;
        inFirst = Counter::Instance();
        ASSERT_NE(inFirst, nullptr);
    }
    engine::Engine e2;
    e2.CreateObject("c")->AddComponent<Counter>();
    // The name is compared and not the address: inFirst dangles once its engine is gone, and a new
    // Counter could land in the same memory.
    EXPECT_EQ(Counter::Instance()->gameObject->name, "c");
}

}  // namespace
