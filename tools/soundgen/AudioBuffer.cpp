/*
 * Synthesises voices one sample at a time and sums them into a mono buffer. Each Add overload
 * steps through its voice, filters it where asked, shapes it with Level and hands the samples to
 * Mix, which wraps or drops positions outside the buffer. Noise voices share one generator state,
 * so changing the order or length of one changes the noise of later ones. Finish rewrites the
 * samples in place and belongs after the last Add.
 */
#include "AudioBuffer.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

namespace {

constexpr double kTwoPi = 6.283185307179586;

double Level(const Envelope& e, double t, double duration) {
    double a = e.attack > 0 ? std::min(1.0, t / e.attack) : 1.0;
    if (t > e.attack) a *= std::exp(-(t - e.attack) * e.decay);
    const double left = duration - t;
    if (e.release > 0 && left < e.release) a *= std::max(0.0, left / e.release);
    return a;
}

// PolyBLEP smooths the jumps of saw and square waves, keeping them free of harsh aliasing.
double PolyBlep(double phase, double step) {
    if (phase < step) {
        const double x = phase / step;
        return x + x - x * x - 1;
    }
    if (phase > 1 - step) {
        const double x = (phase - 1) / step;
        return x * x + x + x + 1;
    }
    return 0;
}

double Oscillator(Wave w, double phase, double step) {
    switch (w) {
        case Wave::Sine:
            return std::sin(kTwoPi * phase);
        case Wave::Triangle:
            return 1 - 4 * std::fabs(phase - 0.5);
        case Wave::Square: {
            double v = phase < 0.5 ? 1.0 : -1.0;
            v += PolyBlep(phase, step);
            v -= PolyBlep(std::fmod(phase + 0.5, 1.0), step);
            return v * 0.7;
        }
        case Wave::Saw:
            return (2 * phase - 1 - PolyBlep(phase, step)) * 0.7;
        case Wave::Bell:
            // A sine with two bright partials: a glassy bell.
            return std::sin(kTwoPi * phase) * 0.7 + std::sin(kTwoPi * phase * 2.76) * 0.2 +
                   std::sin(kTwoPi * phase * 5.4) * 0.1;
    }
    return 0;
}

// Share of the distance to the input that a one-pole filter covers per sample. A cutoff of 0 gives
// 1, which passes the input unchanged.
double OnePoleCoeff(double cutoff) {
    if (cutoff <= 0) return 1.0;
    return 1.0 - std::exp(-kTwoPi * std::min(cutoff, kSampleRate * 0.45) / kSampleRate);
}

}  // namespace

double Midi(double note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

// Seed 0 is replaced because xorshift never leaves a zero state.
AudioBuffer::AudioBuffer(double seconds, bool loop, uint32_t seed)
    : samples_(static_cast<size_t>(std::max(0.0, seconds) * kSampleRate + 0.5), 0.0f),
      loop_(loop),
      state_(seed == 0 ? 0x9e3779b9u : seed) {}

void AudioBuffer::Mix(int64_t index, double value) {
    const auto n = static_cast<int64_t>(samples_.size());
    if (n == 0) return;
    if (loop_) {
        // The second modulo handles negative positions: with n = 100, -3 becomes 97 and 105
        // becomes 5.
        index = ((index % n) + n) % n;
    } else if (index < 0 || index >= n) {
        return;
    }
    samples_[static_cast<size_t>(index)] += static_cast<float>(value);
}

double AudioBuffer::NextNoise() {
    // xorshift32: the same noise on every machine and every run.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return (state_ / 4294967295.0) * 2 - 1;
}

void AudioBuffer::Add(const Tone& t) {
    const auto first = static_cast<int64_t>(t.start * kSampleRate);
    const auto count = static_cast<int64_t>(t.duration * kSampleRate);
    double phase = 0, low = 0;
    const double ratio = t.f1 / t.f0;
    for (int64_t i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        const double u = count > 1 ? static_cast<double>(i) / (count - 1) : 0;
        // The glide is even in pitch, not in hertz: from 140 to 42 the midpoint is about 77, not
        // 91. Both ends must be above zero.
        double f = t.f0 * std::pow(ratio, u);
        if (t.vibratoDepth > 0) {
            f *= std::pow(2.0, t.vibratoDepth / 12 * std::sin(kTwoPi * t.vibratoHz * time));
        }
        const double step = f / kSampleRate;
        double v = Oscillator(t.wave, phase, step);
        // Summing the steps keeps the wave continuous while the frequency changes; Oscillator
        // needs the phase from 0 up to 1.
        phase += step;
        phase -= std::floor(phase);
        if (t.cutoff0 > 0) {
            // With cutoff0 set, cutoff1 must be set too: left at 0, it opens the filter from the
            // second sample on.
            const double cutoff = t.cutoff0 * std::pow(t.cutoff1 / t.cutoff0, u);
            low += (v - low) * OnePoleCoeff(cutoff);
            v = low;
        }
        Mix(first + i, v * t.gain * Level(t.env, time, t.duration));
    }
}

void AudioBuffer::Add(const Noise& n) {
    const auto first = static_cast<int64_t>(n.start * kSampleRate);
    const auto count = static_cast<int64_t>(n.duration * kSampleRate);
    double low = 0, body = 0;
    const double hp = OnePoleCoeff(n.highpass);
    for (int64_t i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        const double u = count > 1 ? static_cast<double>(i) / (count - 1) : 0;
        const double cutoff = n.cutoff0 * std::pow(n.cutoff1 / n.cutoff0, u);
        low += (NextNoise() - low) * OnePoleCoeff(cutoff);
        double v = low;
        if (n.highpass > 0) {
            // body follows the part below the highpass frequency, and subtracting it leaves the
            // part above.
            body += (v - body) * hp;
            v -= body;
        }
        Mix(first + i, v * n.gain * Level(n.env, time, n.duration));
    }
}

void AudioBuffer::Finish(double peak) {
    double top = 0;
    for (float& s : samples_) {
        s = static_cast<float>(std::tanh(s * 1.2));
        top = std::max(top, static_cast<double>(std::fabs(s)));
    }
    // Silence has no peak to scale by, and the division below needs one.
    if (top <= 0) return;
    const double scale = peak / top;
    for (float& s : samples_) s = static_cast<float>(s * scale);
}

}  // namespace soundgen
