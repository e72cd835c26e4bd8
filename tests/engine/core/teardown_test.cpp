/*
 * Checks what remains after objects and components are destroyed: the order of the survivors, the
 * object counts, and which updates, hooks and routines still run. Destroy only queues, and removal
 * happens in the next StepFrame, so the tests step once, queue, step again and then look. Counter
 * supplies the evidence through its update count and the names it writes to a vector owned by the
 * test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Routine.h"

using namespace engine;

namespace {

// Counts its updates and notes its destruction; may take a sibling down with it.
struct Counter : Component {
    int updates = 0;
    // Left null when a test does not care about destruction. Otherwise it must outlive the Engine.
    std::vector<std::string>* destroyed = nullptr;
    // Destroyed from within OnDestroy, so the request arrives while the engine is already removing
    // objects.
    GameObject* takeAlong = nullptr;
    void Update() override { ++updates; }
    void OnDestroy() override {
        if (destroyed) destroyed->push_back(gameObject->name);
        if (takeAlong) engine().Destroy(takeAlong);
    }
};

// The names in sibling order, so one comparison checks both who is left and how they are arranged.
std::vector<std::string> Names(const GameObject* parent) {
    std::vector<std::string> out;
    for (const GameObject* ch : parent->children()) out.push_back(ch->name);
    return out;
}

TEST(Teardown, DestroyingEveryOtherChildKeepsTheRestInOrder) {
    std::vector<std::string> destroyed;  // outlives the world, whose end destroys the rest
    Engine e;
    GameObject* content = e.CreateObject("content");
    std::vector<Counter*> counters;
    for (int i = 0; i < 10; ++i) {
        GameObject* g = content->CreateChild("c" + std::to_string(i));
        counters.push_back(g->AddComponent<Counter>());
        counters.back()->destroyed = &destroyed;
    }
    e.StepFrame();
    // Indexing while destroying works because the child list does not shrink before the end of the
    // frame.
    for (int i = 0; i < 10; i += 2) e.Destroy(content->children()[size_t(i)]);
    EXPECT_EQ(content->transform.childCount(), 10) << "removal waits for the end of the frame";
    e.StepFrame();
    EXPECT_EQ(Names(content), (std::vector<std::string>{"c1", "c3", "c5", "c7", "c9"}));
    EXPECT_EQ(destroyed, (std::vector<std::string>{"c0", "c2", "c4", "c6", "c8"}));
    EXPECT_EQ(e.FindObjectsOfType<Counter>().size(), 5u);
    // The five remaining children and content itself.
    EXPECT_EQ(e.objects().size(), 6u);
    EXPECT_EQ(content->transform.GetChild(2)->gameObject->name, "c5");
    EXPECT_EQ(content->transform.GetChild(2)->GetSiblingIndex(), 2);
    // The survivors keep updating once a frame after the list closed its gaps.
    e.StepFrame();
    // Three steps were made in all. Only odd indexes are read, since the pointers at even ones
    // belong to destroyed components.
    for (int i = 1; i < 10; i += 2) EXPECT_EQ(counters[size_t(i)]->updates, 3) << i;
}

TEST(Teardown, ComponentsRemovedAloneLeaveTheOthersUpdatingOnce) {
    Engine e;
    GameObject* g = e.CreateObject("g");
    std::vector<Counter*> cs;
    for (int i = 0; i < 6; ++i) cs.push_back(g->AddComponent<Counter>());
    e.StepFrame();
    e.Destroy(cs[1]);
    e.Destroy(cs[4]);
    e.StepFrame();
    EXPECT_EQ(g->components().size(), 4u);
    // A component added after the gaps closed takes the next place and updates too.
    Counter* late = g->AddComponent<Counter>();
    e.StepFrame();
    e.StepFrame();
    // These four lived through all four steps, the late one only through the last two. The
    // pointers at 1 and 4 must not be used any more.
    for (int i : {0, 2, 3, 5}) EXPECT_EQ(cs[size_t(i)]->updates, 4) << i;
    EXPECT_EQ(late->updates, 2);
    EXPECT_EQ(e.FindObjectsOfType<Counter>().size(), 5u);
}

TEST(Teardown, AHookThatDestroysASiblingTakesItInTheSameFrame) {
    std::vector<std::string> destroyed;  // outlives the world, whose end destroys the rest
    Engine e;
    GameObject* content = e.CreateObject("content");
    GameObject* a = content->CreateChild("a");
    GameObject* b = content->CreateChild("b");
    GameObject* c = content->CreateChild("c");
    auto* ca = a->AddComponent<Counter>();
    ca->destroyed = &destroyed;
    ca->takeAlong = c;
    b->AddComponent<Counter>()->destroyed = &destroyed;
    c->AddComponent<Counter>()->destroyed = &destroyed;
    e.StepFrame();
    e.Destroy(a);
    // Only a was queued before this step. Its OnDestroy queues c, which must go in the same step
    // and not one frame later.
    e.StepFrame();
    EXPECT_EQ(destroyed, (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(Names(content), (std::vector<std::string>{"b"}));
    EXPECT_EQ(e.objects().size(), 2u);
}

TEST(Teardown, ADestroyedParentTakesItsWholeSubtreeAndItsRoutines) {
    std::vector<std::string> destroyed;  // outlives the world, whose end destroys the rest
    Engine e;
    GameObject* root = e.CreateObject("root");
    GameObject* mid = root->CreateChild("mid");
    GameObject* leaf = mid->CreateChild("leaf");
    auto* owner = leaf->AddComponent<Counter>();
    owner->destroyed = &destroyed;
    int ran = 0;
    // Due in frame 6, but the owner is destroyed in frame 2. The ten extra steps below go well
    // past the deadline.
    owner->Invoke([&ran] { ++ran; }, 0.1f);
    struct Loop {
        // A static function with a pointer argument has no captures that would need to stay alive.
        static Routine Run(int* n) {
            for (;;) {
                ++*n;
                co_await NextFrame();
            }
        }
    };
    int steps = 0;
    owner->StartRoutine(Loop::Run(&steps));
    e.StepFrame();
    e.Destroy(leaf);  // queued first: swept from its parent ...
    e.Destroy(root);  // ... whose root goes in the same frame
    e.StepFrame();
    int stepsAtEnd = steps;
    for (int i = 0; i < 10; ++i) e.StepFrame();
    // The leaf was queued by itself and again as part of root's subtree, yet its OnDestroy runs
    // once.
    EXPECT_EQ(destroyed, (std::vector<std::string>{"leaf"}));
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(steps, stepsAtEnd);
    EXPECT_EQ(e.runningRoutineCount(), 0);
    EXPECT_TRUE(e.objects().empty());
    EXPECT_EQ(e.FindObject("root"), nullptr);
}

}  // namespace
