#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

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
    // The worst work of any frame after the first (which sets everything up), 0 before a second.
    double maxWorkAfterFirstMs() const { return maxAfterFirst_; }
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
    // (also as a share of one core over the wall time given) and memory, then the work of the
    // frames of each section.
    std::string Report(double wallSeconds) const;
    // Lines the report ends with, asked for when it is made: what the renderer's caches hold.
    void SetDetail(std::function<std::string()> detail) { detail_ = std::move(detail); }
    // Where the resident memory lies (the heap's pages in use and free, other anonymous pages,
    // mapped files), one line each; empty where the system does not say.
    static std::string MemoryDetail();

    // Names what the frames from now on belong to (the screen or popup on show), so a run's
    // cost can be read screen by screen. The name must outlive the stats (a class name, a
    // literal). At most kMaxSections are told apart; later ones count as "other".
    void SetSection(std::string_view name);
    std::string_view section() const { return sections_[size_t(current_)].name; }
    struct SectionFigures {
        std::string_view name;
        long long frames = 0;
        double workP50 = 0, workP99 = 0, workMax = 0;
        // Times the section came on show, and the worst frame of every visit after the first
        // (what a screen costs once what it needs was made on its first visit).
        int visits = 0;
        long long laterFrames = 0;
        double laterMax = 0;
    };
    std::vector<SectionFigures> Sections() const;
    static constexpr int kMaxSections = 24;

private:
    // 0.05 ms bins up to 500 ms; slower frames land in the last bin.
    static constexpr int kBins = 10000;
    static constexpr double kBinMs = 0.05;
    using Histogram = std::array<uint32_t, kBins>;
    static void Add(Histogram& h, double ms);
    double Percentile(const Histogram& h, double p) const;

    // Coarser bins per section: 0.1 ms up to 200 ms, with the exact maximum beside.
    static constexpr int kSectionBins = 2000;
    static constexpr double kSectionBinMs = 0.1;
    struct Section {
        std::string_view name;
        long long frames = 0;
        double maxMs = 0;
        int visits = 0;
        long long laterFrames = 0;
        double laterMaxMs = 0;
        std::array<uint32_t, kSectionBins> work{};
    };
    std::array<Section, kMaxSections + 1> sections_{};
    int sectionCount_ = 1;  // the first one: frames before any name is given
    int current_ = 0;

    Histogram interval_{};
    Histogram work_{};
    long long frames_ = 0;
    double maxAfterFirst_ = 0;
    double lastInterval_ = 0, lastWork_ = 0, lastDraw_ = 0;
    std::array<double, 32> recent_{};  // the last intervals, for fps
    int recentCount_ = 0, recentNext_ = 0;
    std::function<std::string()> detail_;
};

}  // namespace engine
