#pragma once
// Replaces the program's global operator new and delete with ones that count the heap
// allocations made while `counting` is set. Include it in one source file of a program that
// measures allocations, and in no other program: the replacement applies to the whole program.
#include <atomic>
#include <cstdlib>
#include <new>

namespace counting_allocator {
// Atomic, as a benchmark's or an engine's other threads may allocate meanwhile.
inline std::atomic<bool> counting{false};
inline std::atomic<long> allocations{0};

// Out of line so the compiler does not pair the replaced new and delete itself.
[[gnu::noinline]] inline void* Take(std::size_t size) {
    if (counting.load(std::memory_order_relaxed))
        allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] inline void Give(void* p) noexcept {
    std::free(p);
}
}  // namespace counting_allocator

void* operator new(std::size_t size) {
    return counting_allocator::Take(size);
}
void* operator new[](std::size_t size) {
    return counting_allocator::Take(size);
}
void operator delete(void* p) noexcept {
    counting_allocator::Give(p);
}
void operator delete[](void* p) noexcept {
    counting_allocator::Give(p);
}
void operator delete(void* p, std::size_t) noexcept {
    counting_allocator::Give(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    counting_allocator::Give(p);
}
