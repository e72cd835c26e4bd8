/*
 * Collects frame times and process cost and turns them into figures and a text report. AddFrame
 * feeds the two run-wide histograms, the current section and a ring of recent intervals.
 * SetSection chooses the section that later frames are charged to, so it has to run before the
 * frames it names. Percentiles come from walking bin counts up to a rank, which makes them as fine
 * as the bins. Report joins these figures with fresh readings from getrusage and /proc.
 */
#include "engine/core/FrameStats.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {

void FrameStats::Add(Histogram& h, double ms) {
    int bin = std::clamp(int(ms / kBinMs), 0, kBins - 1);
    ++h[size_t(bin)];
}

void FrameStats::AddFrame(double intervalMs, double workMs, double drawMs) {
    Add(interval_, intervalMs);
    Add(work_, workMs);
    Section& s = sections_[size_t(current_)];
    ++s.work[size_t(std::clamp(int(workMs / kSectionBinMs), 0, kSectionBins - 1))];
    ++s.frames;
    s.maxMs = std::max(s.maxMs, workMs);
    // A section's first visit stays out of the later figures, so one-time setup does not hide what
    // a return to it costs.
    if (s.visits > 1) {
        ++s.laterFrames;
        s.laterMaxMs = std::max(s.laterMaxMs, workMs);
    }
    // Tested before frames_ is incremented, which is what leaves the first frame out.
    if (frames_ > 0) maxAfterFirst_ = std::max(maxAfterFirst_, workMs);
    ++frames_;
    lastInterval_ = intervalMs;
    lastWork_ = workMs;
    lastDraw_ = drawMs;
    recent_[size_t(recentNext_)] = intervalMs;
    // Wraps so the newest interval overwrites the oldest; recentCount_ stops at the ring's size.
    recentNext_ = (recentNext_ + 1) % int(recent_.size());
    recentCount_ = std::min(recentCount_ + 1, int(recent_.size()));
}

void FrameStats::SetSection(std::string_view name) {
    for (int i = 0; i < sectionCount_; ++i)
        if (sections_[size_t(i)].name == name) {
            // Naming the current section again is not a new visit, so a caller may repeat the name
            // each frame.
            if (i != current_) ++sections_[size_t(i)].visits;
            current_ = i;
            return;
        }
    // Slot 0 belongs to the frames before any name, so 23 names fit; the extra slot at index
    // kMaxSections gathers the rest.
    if (sectionCount_ == kMaxSections) {
        ++sections_[size_t(kMaxSections)].visits;
        current_ = kMaxSections;
        sections_[size_t(kMaxSections)].name = "other";
        return;
    }
    sections_[size_t(sectionCount_)].name = name;
    sections_[size_t(sectionCount_)].visits = 1;
    current_ = sectionCount_++;
}

std::vector<FrameStats::SectionFigures> FrameStats::Sections() const {
    std::vector<SectionFigures> out;
    for (const Section& s : sections_) {
        if (s.frames == 0) continue;
        const auto at = [&s](double p) {
            // Rank of the wanted frame, counted from the fastest: with 7 frames, p 0.5 gives
            // ceil(3.5) = 4. At least 1, so empty leading bins are never taken as the answer.
            const long long want = std::max(1LL, (long long)std::ceil(p * double(s.frames)));
            long long seen = 0;
            for (int i = 0; i < kSectionBins; ++i) {
                seen += s.work[size_t(i)];
                // The exact maximum caps the bin's edge: a lone 0.03 ms frame reads 0.03, not 0.1.
                // A percentile that falls in the last bin reads at most 200 ms, while maxMs still
                // shows the true time.
                if (seen >= want) return std::min((i + 1) * kSectionBinMs, s.maxMs);
            }
            return s.maxMs;
        };
        // The unnamed slot is on show from the beginning without a SetSection call, so its zero
        // visits are raised to 1.
        out.push_back({s.name.empty() ? std::string_view("start") : s.name, s.frames, at(0.5),
                       at(0.99), s.maxMs, std::max(s.visits, 1), s.laterFrames, s.laterMaxMs});
    }
    return out;
}

// Frames divided by the time they took, not a mean of rates, so one long frame weighs by its
// length: 32 intervals of 16 ms sum to 512 and give 62.5. The order in the ring does not matter to
// a sum.
double FrameStats::fps() const {
    double sum = 0;
    for (int i = 0; i < recentCount_; ++i) sum += recent_[size_t(i)];
    return sum > 0 ? 1000.0 * recentCount_ / sum : 0;
}

double FrameStats::Percentile(const Histogram& h, double p) const {
    if (frames_ == 0) return 0;
    // frames_ serves as the total for either histogram because AddFrame adds one entry to both.
    // Share 1.0 finds the slowest frame's bin, so a 600 ms frame reads 500.
    long long want = std::max(1LL, (long long)std::ceil(std::clamp(p, 0.0, 1.0) * double(frames_)));
    long long seen = 0;
    for (int i = 0; i < kBins; ++i) {
        seen += h[size_t(i)];
        if (seen >= want) return (i + 1) * kBinMs;  // the bin's upper edge
    }
    return kBins * kBinMs;
}

double FrameStats::ProcessCpuSeconds() {
    rusage u{};
    if (getrusage(RUSAGE_SELF, &u) != 0) return 0;
    // Whole seconds and microseconds are summed apart, user plus system, over all threads; the
    // total can therefore grow faster than wall time.
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

long long FrameStats::PeakResidentBytes() {
    rusage u{};
    if (getrusage(RUSAGE_SELF, &u) != 0) return 0;
    return (long long)u.ru_maxrss * 1024;  // kilobytes on Linux
}

long long FrameStats::ResidentBytes() {
    // Read with plain calls: the overlay asks several times a second and must not allocate.
    int fd = open("/proc/self/statm", O_RDONLY);
    if (fd < 0) return 0;
    char buf[128];
    // One byte is held back for the terminator that sscanf needs, since read adds none.
    ssize_t n = read(fd, buf, sizeof buf - 1);
    close(fd);
    if (n <= 0) return 0;
    buf[n] = 0;
    long long size = 0, resident = 0;
    if (std::sscanf(buf, "%lld %lld", &size, &resident) != 2) return 0;
    // The second field of statm is resident pages, not bytes: 2560 pages of 4096 bytes make 10
    // MiB.
    return resident * sysconf(_SC_PAGESIZE);
}

std::string FrameStats::Report(double wallSeconds) const {
    char buf[512];
    double cpu = ProcessCpuSeconds();
    // The "max" columns are percentile 1.0, hence bin edges capped at 500 ms, while the "past
    // frame 1" figure is exact. The processor share can pass 100 %: 3 s of work over 2 s of wall
    // time prints 150.
    std::snprintf(buf, sizeof buf,
                  "frames: %lld\n"
                  "frame interval ms: p50 %.2f  p90 %.2f  p99 %.2f  max %.2f\n"
                  "frame work ms:     p50 %.2f  p90 %.2f  p99 %.2f  max %.2f\n"
                  "frame work past frame 1: max %.2f\n"
                  "cpu: %.2f s over %.2f s (%.1f %% of a core)\n"
                  "memory: peak %.1f MiB, now %.1f MiB\n",
                  frames_, IntervalPercentile(0.5), IntervalPercentile(0.9),
                  IntervalPercentile(0.99), IntervalPercentile(1.0), WorkPercentile(0.5),
                  WorkPercentile(0.9), WorkPercentile(0.99), WorkPercentile(1.0), maxAfterFirst_,
                  cpu, wallSeconds, wallSeconds > 0 ? 100.0 * cpu / wallSeconds : 0.0,
                  double(PeakResidentBytes()) / 1048576.0, double(ResidentBytes()) / 1048576.0);
    // Copied out here because buf is reused for the section lines.
    std::string out = buf;
    for (const SectionFigures& s : Sections()) {
        // The name is a view with no promised terminator, so its length is passed as the
        // precision; 22 is a minimum width and longer names are not cut.
        std::snprintf(buf, sizeof buf,
                      "section %-22.*s frames %6lld  work ms: p50 %6.2f  p99 %6.2f  max %7.2f"
                      "  visits %3d  later max %7.2f\n",
                      int(s.name.size()), s.name.data(), s.frames, s.workP50, s.workP99, s.workMax,
                      s.visits, s.laterMax);
        out += buf;
    }
    out += MemoryDetail();
    if (detail_) out += detail_();
    return out;
}

std::string FrameStats::MemoryDetail() {
    constexpr double kMiB = 1048576.0;
    std::string out;
    char buf[256];
#if defined(__GLIBC__) && (__GLIBC__ > 2 || __GLIBC_MINOR__ >= 33)
    // mallinfo2 needs glibc 2.33, hence the guard; elsewhere the heap line is left out.
    struct mallinfo2 m = mallinfo2();
    std::snprintf(buf, sizeof buf,
                  "memory heap: in use %.1f MiB, free %.1f MiB (of it %.1f MiB at the top), "
                  "mapped apart %.1f MiB in %zu\n",
                  double(m.uordblks) / kMiB, double(m.fordblks) / kMiB, double(m.keepcost) / kMiB,
                  double(m.hblkhd) / kMiB, size_t(m.hblks));
    out += buf;
#endif
    // Kilobytes by kind of page; the first of each name is the one wanted.
    if (FILE* f = std::fopen("/proc/self/smaps_rollup", "r")) {
        long long rss = 0, anon = 0, file = 0, shmem = 0;
        char line[160];
        while (std::fgets(line, sizeof line, f)) {
            long long kb = 0;
            // The literal has to match from the start of the line, colon included, so a longer
            // name such as ShmemPmdMapped is not taken for Shmem. The two clean kinds add up into
            // one figure.
            if (std::sscanf(line, "Rss: %lld", &kb) == 1) rss = kb;
            else if (std::sscanf(line, "Anonymous: %lld", &kb) == 1) anon = kb;
            else if (std::sscanf(line, "Shared_Clean: %lld", &kb) == 1) file += kb;
            else if (std::sscanf(line, "Private_Clean: %lld", &kb) == 1) file += kb;
            else if (std::sscanf(line, "Shmem: %lld", &kb) == 1) shmem = kb;
        }
        std::fclose(f);
        std::snprintf(buf, sizeof buf,
                      "memory pages: resident %.1f MiB, anonymous %.1f MiB, clean %.1f MiB, "
                      "shared %.1f MiB\n",
                      double(rss) / 1024.0, double(anon) / 1024.0, double(file) / 1024.0,
                      double(shmem) / 1024.0);
        out += buf;
    }
    return out;
}

}  // namespace engine
