/*
 * Runs particles in tick steps. Play resets the cycle and emits the burst; Simulate moves the live
 * particles first and emits afterwards, so those born in a step first move in the next one.
 * Emitting and playing are separate states: a non-looping effect stops emitting when its cycle
 * ends but plays on until its last particle is gone.
 */
#include "engine/ui/ParticleEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"

namespace engine {

namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.f;

Color LerpColor(const Color& a, const Color& b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}
}  // namespace

void ParticleEffect::Awake() {
    if (playOnAwake) Play();
}

// The playing_ check keeps an effect that Awake has just started from bursting twice.
void ParticleEffect::OnEnable() {
    // Awake covers the first activation.
    if (playOnAwake && !playing_) Play();
}

void ParticleEffect::OnDisable() {
    Stop(true);
}

void ParticleEffect::Play() {
    playing_ = true;
    emitting_ = true;
    cycleTime_ = 0;
    rateCarry_ = 0;
    // A negative limit becomes 0 here, as the cast would otherwise turn it into a huge
    // reservation.
    size_t cap = size_t(std::max(0, maxParticles));
    if (particles_.capacity() < cap) {
        particles_.reserve(cap);
        angularSpeeds_.reserve(cap);
    }
    Emit(burstCount);
}

void ParticleEffect::Stop(bool clear) {
    playing_ = false;
    emitting_ = false;
    if (clear) {
        particles_.clear();
        angularSpeeds_.clear();
    }
}

float ParticleEffect::Rand(float lo, float hi) {
    // An empty or reversed range gives lo and draws no random number, so it leaves a seeded
    // sequence where it was.
    if (!(hi > lo)) return lo;
    return gameObject ? engine().random().Range(lo, hi) : lo;
}

void ParticleEffect::Emit(int count) {
    // Particles over the limit are dropped, not held back for later.
    for (int i = 0; i < count && int(particles_.size()) < maxParticles; ++i) {
        Particle p;
        // Direction 90 with spread 60 gives angles from 60 to 120 degrees.
        float angle = (direction + Rand(-spread * 0.5f, spread * 0.5f)) * kDegToRad;
        float speed = Rand(speedMin, speedMax);
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        p.lifetime = std::max<Ticks>(1, SecondsToTicks(Rand(lifetimeMin, lifetimeMax)));
        p.size = sizeStart;
        p.color = startColor;
        particles_.push_back(p);
        angularSpeeds_.push_back(Rand(angularSpeedMin, angularSpeedMax));
    }
}

void ParticleEffect::Simulate(Ticks delta) {
    if (delta <= 0) return;
    float dt = float(TicksToSeconds(delta));
    // Age and move the live particles; those past their lifetime go, keeping the order.
    size_t out = 0;
    // Survivors are copied down to out, which never passes i, so no unread particle is
    // overwritten.
    for (size_t i = 0; i < particles_.size(); ++i) {
        Particle p = particles_[i];
        p.age += delta;
        if (p.age >= p.lifetime) continue;
        p.velocity = p.velocity + gravity * dt;
        p.position = p.position + p.velocity * dt;
        p.rotation += angularSpeeds_[i] * dt;
        float t = p.t();
        p.size = Lerp(sizeStart, sizeEnd, t);
        p.color = LerpColor(startColor, endColor, t);
        angularSpeeds_[out] = angularSpeeds_[i];
        particles_[out++] = p;
    }
    particles_.resize(out);
    angularSpeeds_.resize(out);

    if (emitting_) {
        Ticks cycle = std::max<Ticks>(1, SecondsToTicks(duration));
        Ticks remaining = delta;
        while (remaining > 0 && emitting_) {
            // Steps end at the cycle boundary, so a long frame misses no burst: 2.5 s from the
            // start of a looping 1 s cycle runs as 1, 1 and 0.5 s with two bursts.
            Ticks step = std::min(remaining, cycle - cycleTime_);
            rateCarry_ += double(emissionRate) * TicksToSeconds(step);
            // The fraction is carried over: at 10 per second, two steps of 0.25 s emit 2 and then
            // 3.
            int n = int(rateCarry_);
            rateCarry_ -= n;
            Emit(n);
            cycleTime_ += step;
            remaining -= step;
            if (cycleTime_ >= cycle) {
                if (loop) {
                    cycleTime_ = 0;
                    Emit(burstCount);
                } else {
                    emitting_ = false;
                }
            }
        }
    }
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleEffect::Update() {
    Simulate(SecondsToTicks(double(engine().time().deltaTime())));
}

}  // namespace engine
