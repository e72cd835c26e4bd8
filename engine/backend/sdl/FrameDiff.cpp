#include "engine/backend/sdl/FrameDiff.h"

#include <algorithm>

namespace engine {

FrameDiff::Box FrameDiff::Union(const Box& a, const Box& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

FrameDiff::Box FrameDiff::Intersect(const Box& a, const Box& b) {
    Box r{std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
    return r.empty() ? Box{} : r;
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
                if (a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1) {
                    work_[i] = Union(a, b);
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
                long long waste = Union(work_[i], work_[j]).area() - work_[i].area() - work_[j].area();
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
    bool whole = !valid_ || !(area == lastArea_);
    if (!whole) {
        const size_t n = last_.size(), m = frame.size();
        if (n == m) {
            for (size_t i = 0; i < n; ++i)
                if (!(last_[i] == frame[i])) {
                    Add(last_[i].bounds);
                    Add(frame[i].bounds);
                }
        } else {
            // Things came or went: what lies between the common start and end changed.
            size_t head = 0;
            while (head < n && head < m && last_[head] == frame[head]) ++head;
            size_t tail = 0;
            while (tail < n - head && tail < m - head && last_[n - 1 - tail] == frame[m - 1 - tail]) ++tail;
            for (size_t i = head; i < n - tail; ++i) Add(last_[i].bounds);
            for (size_t i = head; i < m - tail; ++i) Add(frame[i].bounds);
        }
    }
    last_.assign(frame.begin(), frame.end());
    lastArea_ = area;
    valid_ = true;
    if (whole) return Outcome::Full;
    for (Box& b : work_) b = Intersect(b, area);
    work_.erase(std::remove_if(work_.begin(), work_.end(), [](const Box& b) { return b.empty(); }), work_.end());
    if (work_.empty()) return Outcome::Unchanged;
    Merge();
    long long total = 0;
    for (const Box& b : work_) total += b.area();
    if (double(total) > kMaxRegionShare * double(area.area())) return Outcome::Full;
    regions.assign(work_.begin(), work_.end());
    return Outcome::Regions;
}

}  // namespace engine
