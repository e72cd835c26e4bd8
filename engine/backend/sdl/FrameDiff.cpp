/*
 * Finds which parts of the output must be redrawn by comparing each frame's list of drawn things
 * with the list kept from the call before. Compare groups both lists into runs by object, pairs
 * the runs, and collects the old and new bounds of whatever differs in work_. Those boxes are
 * clipped, merged and weighed against the output's area to choose the outcome. Each call stores
 * its frame for the next one, so every frame drawn has to pass through Compare in order.
 */
#include "engine/backend/sdl/FrameDiff.h"

#include <algorithm>

namespace engine {

FrameDiff::Box FrameDiff::Union(const Box& a, const Box& b) {
    // An empty box must not count, or its corner coordinates would stretch the result.
    if (a.empty()) return b;
    if (b.empty()) return a;
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

FrameDiff::Box FrameDiff::Intersect(const Box& a, const Box& b) {
    Box r{std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
    return r.empty() ? Box{} : r;
}

void FrameDiff::RunsOf(const std::vector<Drawn>& list, std::vector<Run>& runs) {
    runs.clear();
    for (size_t i = 0; i < list.size(); ++i) {
        // Things with a null object are never joined: each is a run of its own.
        if (!runs.empty() && runs.back().object == list[i].object && list[i].object) {
            ++runs.back().length;
            continue;
        }
        runs.push_back({list[i].object, i, 1});
    }
}

void FrameDiff::CompareRuns(const std::vector<Drawn>& before, const Run& a,
                            const std::vector<Drawn>& now, const Run& b) {
    size_t common = std::min(a.length, b.length);
    for (size_t i = 0; i < common; ++i) {
        const Drawn& x = before[a.start + i];
        const Drawn& y = now[b.start + i];
        // Both bounds are needed: the old place must be cleared and the new one painted, even if
        // only the look changed.
        if (!(x == y)) {
            Add(x.bounds);
            Add(y.bounds);
        }
    }
    for (size_t i = common; i < a.length; ++i) Add(before[a.start + i].bounds);
    for (size_t i = common; i < b.length; ++i) Add(now[b.start + i].bounds);
}

void FrameDiff::Add(const Box& b) {
    if (!b.empty()) work_.push_back(b);
}

void FrameDiff::Merge() {
    // Overlapping or touching rectangles become one, until none overlap; then the smallest
    // pairs merge until few enough are left.
    bool merged = true;
    while (merged) {
        merged = false;
        for (size_t i = 0; i < work_.size() && !merged; ++i)
            for (size_t j = i + 1; j < work_.size(); ++j) {
                const Box& a = work_[i];
                const Box& b = work_[j];
                // As x1 and y1 lie past the end, <= also joins boxes that merely share an edge or
                // a corner.
                if (a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1) {
                    work_[i] = Union(a, b);
                    // j is greater than i, so the erase leaves the union at i in place. The search
                    // then starts over, since the larger box may now reach others.
                    work_.erase(work_.begin() + long(j));
                    merged = true;
                    break;
                }
            }
    }
    while (work_.size() > size_t(kMaxRegions)) {
        size_t bi = 0, bj = 1;
        long long best = -1;
        for (size_t i = 0; i < work_.size(); ++i)
            for (size_t j = i + 1; j < work_.size(); ++j) {
                // Waste is what the union covers beyond the two boxes: 10x10 boxes at x 0 and x 20
                // have a 30x10 union, so 300 - 200 = 100.
                long long waste =
                    Union(work_[i], work_[j]).area() - work_[i].area() - work_[j].area();
                if (best < 0 || waste < best) {
                    best = waste;
                    bi = i;
                    bj = j;
                }
            }
        work_[bi] = Union(work_[bi], work_[bj]);
        work_.erase(work_.begin() + long(bj));
    }
}

FrameDiff::Outcome FrameDiff::Compare(const std::vector<Drawn>& frame, const Box& area,
                                      std::vector<Box>& regions) {
    regions.clear();
    work_.clear();
    // With no valid earlier frame, or another output area, there is nothing to compare with, but
    // the frame is still stored below.
    bool whole = !valid_ || !(area == lastArea_);
    if (!whole) {
        // Runs of things drawn by one object, matched by object from the start and from the
        // end; runs that came or went in between are new where they are and where they were.
        RunsOf(frame, runs_);
        const size_t n = lastRuns_.size(), m = runs_.size();
        size_t head = 0;
        while (head < n && head < m && lastRuns_[head].object == runs_[head].object) ++head;
        size_t tail = 0;
        // Limited to what the head left over, so no run is paired twice. From A B C to A X B C,
        // head is 1 and tail is 2, which leaves only X as new.
        while (tail < n - head && tail < m - head &&
               lastRuns_[n - 1 - tail].object == runs_[m - 1 - tail].object)
            ++tail;
        for (size_t r = 0; r < head; ++r) CompareRuns(last_, lastRuns_[r], frame, runs_[r]);
        for (size_t r = 0; r < tail; ++r)
            CompareRuns(last_, lastRuns_[n - 1 - r], frame, runs_[m - 1 - r]);
        for (size_t r = head; r < n - tail; ++r)
            for (size_t i = 0; i < lastRuns_[r].length; ++i)
                Add(last_[lastRuns_[r].start + i].bounds);
        for (size_t r = head; r < m - tail; ++r)
            for (size_t i = 0; i < runs_[r].length; ++i) Add(frame[runs_[r].start + i].bounds);
    } else {
        RunsOf(frame, runs_);
    }
    // This frame's runs become the last ones, and the old vector is kept as storage for the next
    // call.
    std::swap(lastRuns_, runs_);
    // Resized, not assigned: a frame a command longer than any before grows it by doubling.
    last_.resize(frame.size());
    std::copy(frame.begin(), frame.end(), last_.begin());
    lastArea_ = area;
    valid_ = true;
    if (whole) return Outcome::Full;
    // Clipped before merging, so changes outside the output neither cause a redraw nor enlarge a
    // region.
    for (Box& b : work_) b = Intersect(b, area);
    work_.erase(std::remove_if(work_.begin(), work_.end(), [](const Box& b) { return b.empty(); }),
                work_.end());
    if (work_.empty()) return Outcome::Unchanged;
    Merge();
    long long total = 0;
    for (const Box& b : work_) total += b.area();
    // For a 1000x1000 output, more than 400,000 pixels of boxes means a full redraw; regions then
    // stays empty, as it does for Unchanged.
    if (double(total) > kMaxRegionShare * double(area.area())) return Outcome::Full;
    // Room for the most there can be, once, rather than for one more now and then.
    if (regions.capacity() < size_t(kMaxRegions)) regions.reserve(size_t(kMaxRegions));
    regions.assign(work_.begin(), work_.end());
    return Outcome::Regions;
}

}  // namespace engine
