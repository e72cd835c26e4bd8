#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// Tells what changed on screen between two frames from what each drawn thing looked like (a
// hash of everything that decides its pixels) and the pixels it covered. Nothing changed: the
// frame need not be drawn. A few small changes: only their rectangles are redrawn, the way
// embedded UI toolkits keep a list of dirty areas. Anything bigger: the whole frame.
class FrameDiff {
public:
    struct Box {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // pixels, x1 and y1 past the end
        bool empty() const { return x1 <= x0 || y1 <= y0; }
        long long area() const { return empty() ? 0 : (long long)(x1 - x0) * (y1 - y0); }
        bool operator==(const Box&) const = default;
    };
    struct Drawn {
        uint64_t look = 0;
        Box bounds;
        // What drew it: the things of one object (a particle effect's particles) are matched
        // among themselves, so one more particle does not make everything after it new.
        const void* object = nullptr;
        bool operator==(const Drawn&) const = default;
    };
    enum class Outcome { Unchanged, Regions, Full };

    // At most this many rectangles are redrawn one by one; more are merged into one.
    static constexpr int kMaxRegions = 24;
    // Beyond this share of the output the whole frame is cheaper to draw at once.
    static constexpr double kMaxRegionShare = 0.4;

    // Compares this frame with the last one given; `area` is the output (the canvas in pixels).
    // `regions` gets the rectangles to redraw for Outcome::Regions, clipped to `area`.
    Outcome Compare(const std::vector<Drawn>& frame, const Box& area, std::vector<Box>& regions);
    // The next frame is drawn whole (after a resize, an expose, a restore).
    void Invalidate() { valid_ = false; }

    static Box Union(const Box& a, const Box& b);
    static Box Intersect(const Box& a, const Box& b);

private:
    struct Run {
        const void* object;
        size_t start, length;
    };
    static void RunsOf(const std::vector<Drawn>& list, std::vector<Run>& runs);
    // Compares two runs of the same object thing by thing; the longer one's extra are new.
    void CompareRuns(const std::vector<Drawn>& before, const Run& a, const std::vector<Drawn>& now,
                     const Run& b);
    void Add(const Box& b);
    void Merge();

    std::vector<Run> lastRuns_, runs_;

    std::vector<Drawn> last_;
    Box lastArea_;
    bool valid_ = false;
    std::vector<Box> work_;
};

}  // namespace engine
