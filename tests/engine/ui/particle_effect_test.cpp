/*
 * Drives a particle effect by hand and checks bursts, steady emission, ageing, the particle cap
 * and seeding through its list of live particles. Each test takes the same small effect, changes
 * the fields it cares about and calls Play before letting time pass. Time moves either in engine
 * frames or through Simulate, which takes ticks and needs no frame.
 */
#include <vector>

#include "UiFixture.h"
#include "engine/ui/ParticleEffect.h"

using namespace engine;
using engine::testing::UiFixture;

namespace {

class ParticleEffectTest : public UiFixture {
protected:
    ParticleEffect* MakeEffect() {
        Canvas* c = MakeCanvas("c", 0);
        auto* fx = MakeRect(c->gameObject, "fx", {0, 0}, {10, 10})->AddComponent<ParticleEffect>();
        fx->burstCount = 10;
        // Equal bounds take the chance out of the lifetime, so tests can name the exact moment a
        // particle dies.
        fx->lifetimeMin = fx->lifetimeMax = 0.5f;
        fx->duration = 1.f;
        return fx;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) e.StepFrame();
    }
};

TEST_F(ParticleEffectTest, BurstLivesItsLifetimeToTheFrameThenTheEffectEnds) {
    ParticleEffect* fx = MakeEffect();
    e.StepFrame();  // the effect's first frame runs its start
    fx->Play();
    EXPECT_TRUE(fx->isPlaying());
    EXPECT_EQ(fx->particles().size(), 10u);
    Frames(29);  // 29/60 s: still alive
    EXPECT_EQ(fx->particles().size(), 10u);
    e.StepFrame();  // 30/60 s = the lifetime
    EXPECT_TRUE(fx->particles().empty());
    EXPECT_TRUE(fx->isPlaying());  // the cycle (1 s) is still running
    Frames(30);
    EXPECT_FALSE(fx->isPlaying());
}

TEST_F(ParticleEffectTest, ParticlesMoveAndFadeOverTheirLives) {
    ParticleEffect* fx = MakeEffect();
    fx->burstCount = 1;
    fx->direction = 90;
    fx->spread = 0;
    fx->speedMin = fx->speedMax = 120;
    fx->sizeStart = 40;
    fx->sizeEnd = 0;
    fx->startColor = {1, 1, 1, 1};
    fx->endColor = {1, 1, 1, 0};
    fx->Play();
    // A quarter second is half of the 0.5 s life: y is 120 * 0.25 = 30, size is halfway from 40 to
    // 0, alpha halfway from 1 to 0.
    fx->Simulate(SecondsToTicks(0.25));
    ASSERT_EQ(fx->particles().size(), 1u);
    const auto& p = fx->particles()[0];
    EXPECT_NEAR(p.position.x, 0, 1e-4);
    EXPECT_NEAR(p.position.y, 30, 1e-4);
    EXPECT_FLOAT_EQ(p.size, 20);
    EXPECT_FLOAT_EQ(p.color.a, 0.5f);
}

TEST_F(ParticleEffectTest, RateAndLoopKeepEmittingUntilStopped) {
    ParticleEffect* fx = MakeEffect();
    fx->burstCount = 2;
    fx->emissionRate = 10;
    fx->loop = true;
    // Outlives the 2 s simulated below, so the counts change by emission alone.
    fx->lifetimeMin = fx->lifetimeMax = 5.f;
    fx->Play();
    fx->Simulate(SecondsToTicks(0.5));
    EXPECT_EQ(fx->particles().size(), 2u + 5u);
    fx->Simulate(SecondsToTicks(0.5));  // the cycle ends: a new burst
    EXPECT_EQ(fx->particles().size(), 2u + 10u + 2u);
    fx->Stop();
    EXPECT_FALSE(fx->isPlaying());
    fx->Simulate(SecondsToTicks(1));
    EXPECT_EQ(fx->particles().size(), 14u);  // no more, the live ones stay
    fx->Clear();
    EXPECT_FALSE(fx->IsAlive());
}

TEST_F(ParticleEffectTest, SameSeedSameParticles) {
    ParticleEffect* fx = MakeEffect();
    fx->speedMin = 100;
    fx->speedMax = 500;
    auto run = [&] {
        // Reseeding must come before Play, since the burst already draws from the engine's random
        // source.
        e.random().Seed(7);
        fx->Clear();
        fx->Play();
        fx->Simulate(SecondsToTicks(0.1));
        std::vector<float> xs;
        for (const auto& p : fx->particles()) xs.push_back(p.position.x);
        return xs;
    };
    std::vector<float> first = run();
    EXPECT_EQ(run(), first);
    // Guards the comparison above: identical speeds for all particles would make the two runs
    // equal whatever the seed.
    EXPECT_NE(first[0], first[1]);
}

TEST_F(ParticleEffectTest, HidingClearsAndShowingPlaysWhenPlayOnAwake) {
    ParticleEffect* fx = MakeEffect();
    fx->Play();
    fx->gameObject->SetActive(false);
    EXPECT_FALSE(fx->isPlaying());
    EXPECT_FALSE(fx->IsAlive());
    fx->playOnAwake = true;
    // No frame is stepped afterwards, so the burst has to come out during activation itself.
    fx->gameObject->SetActive(true);
    EXPECT_TRUE(fx->isPlaying());
    EXPECT_EQ(fx->particles().size(), 10u);
}

TEST_F(ParticleEffectTest, MaxParticlesCapsEmission) {
    ParticleEffect* fx = MakeEffect();
    fx->burstCount = 50;
    fx->maxParticles = 8;
    fx->Play();
    EXPECT_EQ(fx->particles().size(), 8u);
}

}  // namespace
