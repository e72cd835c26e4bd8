#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "TweenFixture.h"
#include "tests/common/CountingAllocator.h"

using namespace engine;

namespace {

using Recycling = TweenTest;

// What a tween's first user leaves behind: every setting and callback changed from its default.
void Dirty(Tween t, std::vector<std::string>& events) {
    t.SetDelay(0.25f)
        .SetLoops(3, LoopType::Yoyo)
        .SetEase(Ease::Linear)
        .SetRelative()
        .SetUpdate(true)
        .SetId(7)
        .OnStart([&events] { events.push_back("old start"); })
        .OnUpdate([&events] { events.push_back("old update"); })
        .OnComplete([&events] { events.push_back("old complete"); })
        .OnKill([&events] { events.push_back("old kill"); });
}

enum class End { Complete, Kill, RunsOut, TargetKilled };

struct Kind {
    const char* name;
    // Makes a tween of this kind on the object; `dirty` marks the first user.
    std::function<Tween(Engine&, Transform*, float*, bool dirty)> make;
};

// The plain second user of each kind: it must play exactly as a tween made in a fresh engine.
const Kind kKinds[] = {
    {"float",
     [](Engine& e, Transform*, float* v, bool dirty) {
         Tween t = TweenFloat(
             e, v, {}, [v] { return *v; }, [v](float x) { *v = x; }, dirty ? 5.f : 60.f, 1.f);
         return t;
     }},
    {"vec3",
     [](Engine&, Transform* tf, float*, bool dirty) {
         return DoScale(tf, dirty ? Vec3{3, 3, 3} : Vec3{2, 4, 1}, dirty ? 0.4f : 1.f);
     }},
    {"snapping move",
     [](Engine&, Transform* tf, float*, bool dirty) {
         return dirty ? DoLocalMoveX(tf, 17.3f, 0.3f, true) : DoLocalMoveX(tf, 60.5f, 1.f);
     }},
    {"rotate",
     [](Engine&, Transform* tf, float*, bool dirty) {
         return dirty ? DoRotate(tf, {0, 0, 400}, 0.5f, RotateMode::WorldAxisAdd)
                      : DoRotate(tf, {0, 0, 90}, 1.f);
     }},
    {"sequence",
     [](Engine& e, Transform* tf, float*, bool dirty) {
         Sequence s = NewSequence(e);
         if (dirty)
             s.Append(DoLocalMoveY(tf, 9, 0.2f)).AppendInterval(0.1f).Join(DoScale(tf, 2, 0.1f));
         else
             s.Append(DoLocalMoveX(tf, 30, 0.5f)).Append(DoLocalMoveY(tf, 40, 0.5f));
         return Tween(s);
     }},
    {"delayed call",
     [](Engine& e, Transform* tf, float*, bool dirty) {
         return DelayedCall(e, dirty ? 0.1f : 0.5f, [tf] { tf->localPosition.z += 1; });
     }},
};

// The second user's run: what it writes every frame for 80 frames, and whether it is live.
struct Played {
    std::vector<float> values;
    std::vector<bool> active;
    bool operator==(const Played&) const = default;
};

Played Record(Engine& e, Transform* tf, float* v, const Tween& t) {
    Played r;
    for (int i = 0; i < 80; ++i) {
        e.StepFrame();
        r.values.insert(r.values.end(),
                        {*v, tf->localPosition.x, tf->localPosition.y, tf->localPosition.z,
                         tf->localScale.x, tf->localScale.y, tf->localScale.z, tf->rotationZ()});
        r.active.push_back(t.IsActive());
    }
    return r;
}

void Reset(Transform* tf, float* v) {
    *v = 0;
    tf->localPosition = {0, 0, 0};
    tf->localScale = {1, 1, 1};
    tf->SetRotationZ(0);
}

// Every kind, ended every way: the tween made in the place the first one left plays exactly as
// one made in a fresh engine, and none of the first user's callbacks runs again.
TEST_F(Recycling, ATweenMadeInAReusedPlaceStartsAsIfNew) {
    const End ends[] = {End::Complete, End::Kill, End::RunsOut, End::TargetKilled};
    for (const Kind& kind : kKinds) {
        for (End end : ends) {
            SCOPED_TRACE(testing::Message() << kind.name << " end " << int(end));
            Engine fresh;
            Transform* freshTf = &fresh.CreateObject("o")->transform;
            float freshValue = 0;
            Played expected =
                Record(fresh, freshTf, &freshValue, kind.make(fresh, freshTf, &freshValue, false));

            Engine used;
            Transform* tf = &used.CreateObject("o")->transform;
            float value = 0;
            std::vector<std::string> old;
            Tween first = kind.make(used, tf, &value, true);
            Dirty(first, old);
            TweenCore* place = first.core();
            ASSERT_NE(place, nullptr);
            for (int i = 0; i < 20; ++i) used.StepFrame();  // past the delay, mid-loop
            switch (end) {
                case End::Complete:
                    first.Complete();
                    break;
                case End::Kill:
                    first.Kill();
                    break;
                case End::RunsOut:
                    for (int i = 0; i < 600; ++i) used.StepFrame();
                    break;
                case End::TargetKilled:
                    used.Get<TweenManager>().Kill(first.core() ? first.core()->target() : nullptr);
                    first.Kill();
                    break;
            }
            used.StepFrame();  // the sweep gives the place back
            ASSERT_FALSE(first.IsActive());
            Reset(tf, &value);
            old.clear();

            Tween second = kind.make(used, tf, &value, false);
            ASSERT_EQ(second.core(), place) << "the place is reused";
            EXPECT_EQ(second.core()->id, 0);
            EXPECT_TRUE(second.IsPlaying());
            EXPECT_EQ(Record(used, tf, &value, second), expected);
            EXPECT_TRUE(old.empty()) << old.front();
        }
    }
}

// The shake keeps its path's array for the next shake: the next one still shakes around its own
// start and ends there, not at the first one's.
TEST_F(Recycling, AReusedShakeShakesAroundItsOwnStart) {
    tf->SetPosition({100, 100, 0});
    Tween first = DoShakePosition(tf, 0.5f, 10.f, 30);
    TweenCore* place = first.core();
    Frames(40);
    ASSERT_FALSE(first.IsActive());
    tf->SetPosition({-300, 50, 0});
    Tween second = DoShakePosition(tf, 1.f, 4.f, 10);
    ASSERT_EQ(second.core(), place);
    for (int i = 0; i < 70; ++i) {
        engine.StepFrame();
        Vec3 p = tf->position();
        EXPECT_LE(std::abs(p.x + 300), 4.01f) << "frame " << i;
        EXPECT_LE(std::abs(p.y - 50), 4.01f) << "frame " << i;
    }
    EXPECT_FALSE(second.IsActive());
    EXPECT_EQ(tf->position(), (Vec3{-300, 50, 0}));
}

using StaleHandles = TweenTest;

// A handle kept after its tween ended touches nothing, even when its place holds a new tween.
TEST_F(StaleHandles, DoNotReachTheNextUserOfThePlace) {
    const std::pair<const char*, std::function<void(Tween&)>> calls[] = {
        {"Kill", [](Tween& t) { t.Kill(); }},
        {"Kill(complete)", [](Tween& t) { t.Kill(true); }},
        {"Complete", [](Tween& t) { t.Complete(); }},
        {"Pause", [](Tween& t) { t.Pause(); }},
        {"SetEase", [](Tween& t) { t.SetEase(Ease::InQuart); }},
        {"SetLoops", [](Tween& t) { t.SetLoops(-1, LoopType::Yoyo); }},
        {"SetDelay", [](Tween& t) { t.SetDelay(3); }},
        {"SetTarget", [](Tween& t) { t.SetTarget(&t); }},
        {"OnComplete", [](Tween& t) { t.OnComplete([] { FAIL() << "stale callback ran"; }); }},
    };
    for (const auto& [name, call] : calls) {
        SCOPED_TRACE(name);
        tweens.KillAll();
        Frames(1);
        tf->localPosition = {0, 0, 0};
        Tween stale = DoLocalMoveX(tf, 10, 0.1f);
        TweenCore* place = stale.core();
        Frames(8);
        ASSERT_FALSE(stale.IsActive());

        int completed = 0;
        Tween current =
            DoLocalMoveX(tf, 60, 1.f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
        ASSERT_EQ(current.core(), place);
        call(stale);
        EXPECT_FALSE(stale.IsActive());
        EXPECT_EQ(stale.core(), nullptr);
        EXPECT_TRUE(current.IsPlaying());
        EXPECT_EQ(tweens.CountOf(tf), 1);
        Frames(30);
        EXPECT_FLOAT_EQ(tf->localPosition.x, 35) << "10 + 50 * 30/60";
        Frames(30);
        EXPECT_FLOAT_EQ(tf->localPosition.x, 60);
        EXPECT_EQ(completed, 1);
        EXPECT_FALSE(current.IsActive());
    }
}

// The handles of a sequence's tweens go when the sequence ends and their places are reused.
TEST_F(StaleHandles, OfASequencesTweensGoWithTheSequence) {
    Tween child = DoLocalMoveX(tf, 10, 0.1f);
    TweenCore* place = child.core();
    NewSequence(engine).Append(child).AppendInterval(0.1f);
    Frames(2);
    EXPECT_TRUE(child.IsActive()) << "alive while its sequence runs";
    Frames(20);
    EXPECT_FALSE(child.IsActive());
    Tween next = DoLocalMoveY(tf, 5, 1.f);
    ASSERT_EQ(next.core(), place);
    child.Kill();
    EXPECT_TRUE(next.IsActive());
    EXPECT_EQ(tweens.CountOf(tf), 1);
}

TEST(StaleHandle, OutlivingItsEngineIsSafe) {
    Tween kept;
    Sequence seq;
    {
        Engine e;
        float v = 0;
        kept = TweenFloat(
            e, &v, {}, [&v] { return v; }, [&v](float x) { v = x; }, 1.f, 1.f);
        seq = NewSequence(e);
        seq.Append(TweenFloat(
            e, &v, {}, [&v] { return v; }, [&v](float x) { v = x; }, 2.f, 1.f));
        e.StepFrame();
        ASSERT_TRUE(kept.IsActive());
    }
    EXPECT_FALSE(kept.IsActive());
    EXPECT_FALSE(seq.IsActive());
    kept.Kill();
    seq.Kill(true);
    EXPECT_EQ(kept.core(), nullptr);
}

using TargetIndexTest = TweenTest;

// Thousands of targets come and go (the index fills with tombstones and is rebuilt); lookups by
// target stay exact and a target's tweens still complete newest first.
TEST_F(TargetIndexTest, ChurnOfTargetsKeepsLookupsAndOrder) {
    // Each round takes 1,500 keys of its own window, so erased keys leave tombstones behind.
    std::vector<float> values(6000, 0.f);
    std::vector<int> order;
    float kept = 0;
    for (int i = 0; i < 3; ++i)
        TweenFloat(
            engine, &kept, {}, [&kept] { return kept; }, [&kept](float x) { kept = x; }, 1.f, 100.f)
            .OnComplete([&order, i] { order.push_back(i); });
    for (int round = 0; round < 10; ++round) {
        const size_t first = size_t(round) * 450;
        for (size_t i = first; i < first + 1500; ++i) {
            float* v = &values[i];
            TweenFloat(
                engine, v, {}, [v] { return *v; }, [v](float x) { *v = x; }, 1.f, 1 / 60.f);
        }
        EXPECT_EQ(tweens.CountOf(&values[first + 1499]), 1);
        EXPECT_EQ(tweens.CountOf(&values[first + 1500]), 0);
        Frames(1);
        EXPECT_EQ(tweens.CountOf(&values[first]), 0);
        EXPECT_EQ(tweens.CountOf(&kept), 3);
    }
    EXPECT_EQ(tweens.Pause(&kept), 3);
    EXPECT_EQ(tweens.Play(&kept), 3);
    EXPECT_EQ(tweens.Kill(&kept, true), 3);
    EXPECT_EQ(order, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(tweens.CountOf(&kept), 0);
    EXPECT_EQ(tweens.activeCount(), 0);
}

using Allocations = TweenTest;

// Once warmed up, the tweens the screens make (fades, moves and scales, sequences with a
// callback, delayed calls, kills by target) cost the heap nothing.
TEST_F(Allocations, NoneOnceWarmedUp) {
    std::vector<float> alphas(50, 1.f);
    std::vector<Transform*> objects;
    for (int i = 0; i < 50; ++i) objects.push_back(&engine.CreateObject("o")->transform);
    int calls = 0;
    auto frame = [&](int n) {
        for (size_t i = 0; i < alphas.size(); ++i) {
            float* a = &alphas[i];
            TweenFloat(
                engine, a, {}, [a] { return *a; }, [a](float x) { *a = x; }, 1.f - *a,
                0.05f * float(1 + (i + size_t(n)) % 4));
        }
        for (size_t i = 0; i < objects.size(); ++i) {
            Transform* t = objects[i];
            if ((i + size_t(n)) % 3 == 0) {
                NewSequence(engine)
                    .Append(DoLocalMoveX(t, float(n % 7), 0.1f))
                    .Join(DoScale(t, 1.1f, 0.05f))
                    .AppendCallback([&calls] { ++calls; })
                    .SetTarget(t);
            } else if ((i + size_t(n)) % 3 == 1) {
                DoRotate(t, {0, 0, 30}, 0.1f);
                DoKill(t);
            }
        }
        DelayedCall(engine, 0.1f, [&calls] { ++calls; });
        engine.StepFrame();
    };
    for (int n = 0; n < 120; ++n) frame(n);
    counting_allocator::allocations = 0;
    counting_allocator::counting = true;
    for (int n = 120; n < 240; ++n) frame(n);
    counting_allocator::counting = false;
    EXPECT_EQ(counting_allocator::allocations.load(), 0);
    EXPECT_GT(calls, 200) << "the sequences and calls ran";
    Frames(30);
    EXPECT_EQ(tweens.activeCount(), 0);
}

}  // namespace
