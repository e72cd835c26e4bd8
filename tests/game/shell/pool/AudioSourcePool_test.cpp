#include "game/shell/AudioSourcePool.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/CountingAllocator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"

// This program counts heap allocations while `counting` is set (its own folder, so the
// replacement touches no other test).
namespace {
using counting_allocator::allocations;
using counting_allocator::counting;

struct PoolWorld {
    engine::Engine e;
    engine::GameObject* owner = e.CreateObject("AudioManager");
    engine::AudioSource* templ =
        owner->CreateChild("templateSource")->AddComponent<engine::AudioSource>();
    AudioSourcePool pool{templ, owner};
};

// Once the pool has grown, a steady stream of take-and-return cycles allocates nothing: not
// the idle queue, not switching the sources' objects on and off.
TEST(AudioSourcePoolTest, SteadyStateAllocatesNothing) {
    PoolWorld w;
    for (int f = 0; f < 4; ++f) {
        w.e.StepFrame();
        for (int i = 0; i < 4; ++i) ASSERT_NE(w.pool.GetSource(), nullptr);
    }
    allocations = 0;
    for (int f = 0; f < 2500; ++f) {
        w.e.StepFrame();
        counting = true;
        for (int i = 0; i < 4; ++i) w.pool.GetSource();
        counting = false;
    }
    EXPECT_EQ(allocations.load(), 0);
    EXPECT_EQ(w.pool.totalCount(), 4u);
}

// The idle queue hands members out oldest first, also after it has grown and wrapped round.
TEST(AudioSourcePoolTest, IdleQueueKeepsItsOrderThroughGrowth) {
    PoolWorld w;
    w.e.StepFrame();
    std::vector<engine::AudioSource*> made;
    for (int i = 0; i < 9; ++i) made.push_back(w.pool.GetSource());
    EXPECT_EQ(w.pool.totalCount(), 9u);
    for (int round = 0; round < 3; ++round) {
        w.e.StepFrame();
        // The first request reclaims all nine, in the order they were taken.
        for (int i = 0; i < 9; ++i) EXPECT_EQ(w.pool.GetSource(), made[i]) << round << "/" << i;
        EXPECT_EQ(w.pool.idleCount(), 0u);
    }
    EXPECT_EQ(w.pool.totalCount(), 9u);
    for (auto* s : made) EXPECT_TRUE(s->gameObject->activeSelf());
}

}  // namespace
