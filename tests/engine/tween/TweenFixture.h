#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

// A world with one object and a frame-stepped clock (1/60 s frames).
class TweenTest : public ::testing::Test {
protected:
    engine::Engine engine;
    engine::GameObject* obj = engine.CreateObject("obj");
    engine::Transform* tf = &obj->transform;
    engine::TweenManager& tweens = engine.Get<engine::TweenManager>();
    std::vector<std::string> events;

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.StepFrame();
    }
    // Whole frames only, so the clock lands on the time asked for.
    void Seconds(double s) { Frames(int(s * 60 + 0.5)); }
    double Now() const { return engine.time().time(); }
    // A callback that records its name and the game time it ran at.
    std::function<void()> Mark(std::string name) {
        return [this, name] {
            events.push_back(name + "@" + std::to_string(engine.time().frameCount()));
        };
    }
};
