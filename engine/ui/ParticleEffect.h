#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/ui/Sprite.h"

namespace engine {

// A small particle system drawn in its canvas: a burst at the start of each cycle plus an
// optional steady rate, particles flying out from the object's origin in the object's local
// space. Stepped by game time; randomness comes from the engine's generator, so a seeded run
// repeats exactly. Hiding the object clears it; showing it again plays it when playOnAwake is set.
class ParticleEffect : public Component {
public:
    struct Particle {
        Vec2 position;  // local to the effect object
        Vec2 velocity;  // units per second
        Ticks age = 0;
        Ticks lifetime = 0;
        float size = 0;
        float rotation = 0;  // degrees
        Color color;
        float t() const { return lifetime > 0 ? float(double(age) / double(lifetime)) : 1.f; }
    };

    Sprite sprite;
    // Length of one emission cycle in seconds; a looping effect starts a new cycle after it.
    float duration = 1.f;
    bool loop = false;
    bool playOnAwake = false;
    int burstCount = 20;
    // Extra particles per second during a cycle.
    float emissionRate = 0.f;
    int maxParticles = 500;
    float lifetimeMin = 1.f, lifetimeMax = 1.f;
    float speedMin = 200.f, speedMax = 400.f;
    // Emission direction and the spread around it, in degrees (360 = every direction).
    float direction = 90.f;
    float spread = 360.f;
    float sizeStart = 40.f, sizeEnd = 0.f;
    float angularSpeedMin = 0.f, angularSpeedMax = 0.f;
    Color startColor = Color::White();
    Color endColor = {1, 1, 1, 0};
    Vec2 gravity{0, 0};

    // Starts a cycle from the beginning (the burst comes out at once).
    void Play();
    // Stops emitting; live particles finish their lives unless clear is set.
    void Stop(bool clear = false);
    // Removes the live particles.
    void Clear() { particles_.clear(); }
    // Between Play and Stop (or the end of a non-looping cycle once its particles are gone).
    bool isPlaying() const { return playing_; }
    // Whether any particle is alive.
    bool IsAlive() const { return !particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }

    // Advances the simulation; Update calls it with the frame's game time.
    void Simulate(Ticks delta);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Emit(int count);
    float Rand(float lo, float hi);

    std::vector<Particle> particles_;
    std::vector<float> angularSpeeds_;
    bool playing_ = false;
    bool emitting_ = false;
    Ticks cycleTime_ = 0;
    double rateCarry_ = 0;
};

}  // namespace engine
