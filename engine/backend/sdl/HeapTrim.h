#pragma once
#include <cstdint>
#include <functional>
#include <string_view>

namespace engine {

// Gives the heap's free pages back to the system a while after the screen or popup on show
// changes: what a screen that went held (its pictures let go by the renderer's caches, its
// objects) is freed by then, but the allocator keeps freed pages mapped, so the memory would
// stay resident. Once per change, after the caches' own wait (CacheBudgets::kUnusedFrames).
class HeapTrim {
public:
    // Frames after a change of section before the heap is trimmed (3 s at 60 frames a second).
    static constexpr uint32_t kFramesAfterChange = 180;

    // `trim` gives the free pages back; the default asks the C library (glibc) and does nothing
    // elsewhere.
    explicit HeapTrim(std::function<void()> trim = {});

    // One frame, with the name of what is on show; true on the frame it trimmed.
    bool Frame(std::string_view section);

private:
    std::function<void()> trim_;
    std::string_view section_;
    uint32_t since_ = 0;    // frames since the last change
    bool pending_ = false;  // a change not trimmed after yet
};

}  // namespace engine
