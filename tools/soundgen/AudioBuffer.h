#pragma once

#include <cstdint>
#include <vector>

namespace soundgen {

constexpr int kSampleRate = 44100;

enum class Wave { Sine, Triangle, Square, Saw, Bell };

// Amplitude shape of one voice: linear attack, then exponential decay, and a short fade at the
// end so that no voice ends in a click.
struct Envelope {
    double attack = 0.005;
    double decay = 6.0;  // decay rate per second; 0 holds the level
    double release = 0.01;
};

// One tone: a pitch glide from `f0` to `f1` Hz over its duration, optional vibrato and a
// lowpass whose cutoff glides from `cutoff0` to `cutoff1` (0 = open).
struct Tone {
    double start = 0;
    double duration = 0.1;
    double f0 = 440;
    double f1 = 440;
    Wave wave = Wave::Sine;
    double gain = 0.5;
    Envelope env;
    double vibratoHz = 0;
    double vibratoDepth = 0;  // in semitones
    double cutoff0 = 0;
    double cutoff1 = 0;
};

// Filtered noise with the same envelope rules.
struct Noise {
    double start = 0;
    double duration = 0.1;
    double gain = 0.3;
    Envelope env;
    double cutoff0 = 8000;  // lowpass, glides over the duration
    double cutoff1 = 8000;
    double highpass = 0;  // removes the body below this frequency; 0 = off
};

// A mono float buffer that voices are mixed into. In loop mode a voice that runs past the end
// wraps round to the start, which makes the loop seamless.
class AudioBuffer {
public:
    AudioBuffer(double seconds, bool loop, uint32_t seed);

    void Add(const Tone& t);
    void Add(const Noise& n);

    // Soft-clips and scales to the given peak (0..1).
    void Finish(double peak);

    const std::vector<float>& Samples() const { return samples_; }
    double Seconds() const { return static_cast<double>(samples_.size()) / kSampleRate; }

private:
    void Mix(int64_t index, double value);
    double NextNoise();

    std::vector<float> samples_;
    bool loop_;
    uint32_t state_;
};

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double Midi(double note);

}  // namespace soundgen
