#pragma once
#include <cstddef>
#include <vector>

namespace engine {

// Which of a frame's missing pictures (their decoded sizes in bytes, in the order they are
// drawn) are decoded side by side: each in turn while the running total stays within `room`;
// one that would go past it is left out (it is decoded when drawn, as before) and the smaller
// ones after it may still fit. Room for the largest left out stays free, so that decoding it
// when drawn pushes out none of the batch. The indices taken, in order.
std::vector<size_t> PlanDecodeBatch(const std::vector<size_t>& bytes, size_t room);

// The width and height a PNG file's header gives; false when it is not a PNG file that can be
// read.
bool PngSize(const char* path, int& w, int& h);

}  // namespace engine
