// Which components the frame loops update is read off their types, never found by calling.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"

using namespace engine;

namespace {

// Overrides neither method, which makes it the negative case for both traits.
struct Plain : Component {};
struct Counts : Component {
    void Update() override { ++updates; }
    int updates = 0;
};
// Calls the base versions too, so it would show up a scheme that takes a call reaching the base to
// mean there is no override.
struct CountsAndCallsTheBase : Component {
    void Update() override {
        Component::Update();
        ++updates;
    }
    void LateUpdate() override {
        Component::LateUpdate();
        ++lateUpdates;
    }
    int updates = 0;
    int lateUpdates = 0;
};
// Has no override of its own; the one in Counts must be found through inheritance.
struct InheritsCounts : Counts {};
struct LateOnly : Component {
    void LateUpdate() override { ++lateUpdates; }
    int lateUpdates = 0;
};
// A virtual call made through Component ignores the override's access, so the method can still
// run. Naming &PrivateOverride::Update from outside is an error, though, and the trait has to
// count that case as an override.
class PrivateOverride : public Component {
public:
    int updates = 0;

private:
    void Update() override { ++updates; }
};

// These are checked while compiling, so a wrong trait stops the build before any test runs.
static_assert(!HasOwnUpdate<Plain> && !HasOwnLateUpdate<Plain>);
static_assert(HasOwnUpdate<Counts> && !HasOwnLateUpdate<Counts>);
static_assert(HasOwnUpdate<InheritsCounts>, "an override in a base class counts");
static_assert(!HasOwnUpdate<LateOnly> && HasOwnLateUpdate<LateOnly>);
static_assert(HasOwnUpdate<PrivateOverride>, "an override out of reach counts");

TEST(UpdateKinds, AnOverrideThatCallsTheBaseIsUpdatedEveryFrame) {
    Engine e;
    auto* c = e.CreateObject("c")->AddComponent<CountsAndCallsTheBase>();
    for (int i = 0; i < 5; ++i) e.StepFrame();
    // Exact counts catch a frame that is skipped as well as a component updated twice in one
    // frame.
    EXPECT_EQ(c->updates, 5);
    EXPECT_EQ(c->lateUpdates, 5);
}

TEST(UpdateKinds, OverridesAnywhereBelowTheComponentRunEveryFrame) {
    Engine e;
    GameObject* go = e.CreateObject("go");
    // All four components share one object, so each must be sorted by its own type and not by its
    // object.
    auto* inherits = go->AddComponent<InheritsCounts>();
    auto* late = go->AddComponent<LateOnly>();
    auto* hidden = go->AddComponent<PrivateOverride>();
    go->AddComponent<Plain>();
    for (int i = 0; i < 3; ++i) e.StepFrame();
    EXPECT_EQ(inherits->updates, 3);
    EXPECT_EQ(late->lateUpdates, 3);
    EXPECT_EQ(hidden->updates, 3);
}

}  // namespace
