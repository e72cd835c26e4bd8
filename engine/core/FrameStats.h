#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Subsystem.h"

namespace engine {

// Frame timing and the process's cost, kept by whatever runs the frames in real time (the
// window backend) and read by both the F3 overlay and `--stats`. Times go into fixed
// histograms, so recording a frame allocates nothing.
class FrameStats : public Subsystem {
public:
    explicit FrameStats(Engine&) {}

    // One frame: the time since the previous one, the time spent working on it (events,
    // update, drawing; not the wait for the next frame) and the part spent drawing.
    void AddFrame(double intervalMs, double workMs, double drawMs);

    long long frames() const { return frames_; }
    // The interval or work time under which share p (0..1) of the frames fall; 0 before any.
    double IntervalPercentile(double p) const { return Percentile(interval_, p); }
    double WorkPercentile(double p) const { return Percentile(work_, p); }
    double lastIntervalMs() const { return lastInterval_; }
    double lastWorkMs() const { return lastWork_; }
    double lastDrawMs() const { return lastDraw_; }
    // Frames per second over the recent frames.
    double fps() const;

    // Processor time of the whole process (user and system), seconds.
    static double ProcessCpuSeconds();
    // Resident memory now and at its peak, bytes (0 where the system does not say).
    static long long ResidentBytes();
    static long long PeakResidentBytes();

    // The summary `--stats` prints: frames, interval and work percentiles, processor time
    // (also as a share of one core over the wall time given) and memory.
    std::string Report(double wallSeconds) const;

private:
    // 0.05 ms bins up to 500 ms; slower frames land in the last bin.
    static constexpr int kBins = 10000;
    static constexpr double kBinMs = 0.05;
    using Histogram = std::array<uint32_t, kBins>;
    static void Add(Histogram& h, double ms);
    double Percentile(const Histogram& h, double p) const;

    Histogram interval_{};
    Histogram work_{};
    long long frames_ = 0;
    double lastInterval_ = 0, lastWork_ = 0, lastDraw_ = 0;
    std::array<double, 32> recent_{};  // the last intervals, for fps
    int recentCount_ = 0, recentNext_ = 0;
};

}  // namespace engine
