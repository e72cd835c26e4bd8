#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

namespace engine {

// Gives the heap's free pages back to the system a while after the screen or popup on show
// changes: what a screen that went held (its pictures let go by the renderer's caches, its
// objects) is freed by then, but the allocator keeps freed pages mapped, so the memory would
// stay resident. Once per change, after the caches' own wait (CacheBudgets::kUnusedFrames);
// and again whenever the caches have let go of a good deal since (what a screen drew only in
// its first seconds, its entrance, goes later than the change), once they have been quiet a
// moment.
class HeapTrim {
public:
    // Frames after a change of section before the heap is trimmed (3 s at 60 frames a second).
    static constexpr uint32_t kFramesAfterChange = 180;
    // Bytes the caches let go of since the last trim that call for another one, and the frames
    // without any letting go it waits for first (0.5 s).
    static constexpr size_t kLetGoBytes = size_t(256) << 10;
    static constexpr uint32_t kQuietFrames = 30;

    // `trim` gives the free pages back; the default asks the C library (glibc) and does nothing
    // elsewhere.
    explicit HeapTrim(std::function<void()> trim = {});

    // One frame, with the name of what is on show and the bytes the caches let go of on it;
    // true on the frame it trimmed.
    bool Frame(std::string_view section, size_t letGoBytes = 0);

private:
    std::function<void()> trim_;
    std::string_view section_;
    uint32_t since_ = 0;    // frames since the last change
    bool pending_ = false;  // a change not trimmed after yet
    size_t letGo_ = 0;      // bytes let go of since the last trim
    uint32_t quiet_ = 0;    // frames since the caches last let go of anything
};

}  // namespace engine
