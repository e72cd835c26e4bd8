/*
 * Shares one batch of indexed jobs between the calling thread and the workers, with all state
 * under one mutex. Run publishes the batch and wakes the workers, then both sides claim indices
 * through RunOne, which lets go of the lock only while a job runs. Run returns once no index is
 * left and no job is running.
 */
#include "engine/backend/sdl/DecodePool.h"

#include <algorithm>

namespace engine {

int DecodePool::WorkersFor(unsigned cores) {
#if defined(__EMSCRIPTEN__)
    (void)cores;
    return 0;
#else
    // Zero, which hardware_concurrency gives when it cannot tell, must stop here too: cores - 1
    // would wrap round and yield 4 workers.
    if (cores <= 1) return 0;
    return int(std::min(cores - 1, 4u));
#endif
}

int DecodePool::DefaultWorkers() {
    return WorkersFor(std::thread::hardware_concurrency());
}

DecodePool::DecodePool(int workers) {
#if defined(__EMSCRIPTEN__)
    workers = 0;
#endif
    threads_.reserve(size_t(std::max(workers, 0)));
    for (int i = 0; i < workers; ++i) threads_.emplace_back([this] { Work(); });
}

DecodePool::~DecodePool() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
}

bool DecodePool::RunOne(std::unique_lock<std::mutex>& lock, bool onWorker) {
    if (!job_ || next_ >= count_) return false;
    const size_t index = next_++;
    const auto* job = job_;
    ++running_;
    if (onWorker) ++ranOnWorkers_;
    lock.unlock();
    (*job)(index);
    lock.lock();
    if (--running_ == 0 && next_ >= count_) done_.notify_all();
    return true;
}

void DecodePool::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || (job_ && next_ < count_); });
        if (stopping_) return;
        while (RunOne(lock, true)) {
        }
    }
}

void DecodePool::Run(size_t count, const std::function<void(size_t)>& job) {
    if (count == 0) return;
    std::unique_lock lock(mutex_);
    job_ = &job;
    next_ = 0;
    count_ = count;
    if (!threads_.empty()) wake_.notify_all();
    while (RunOne(lock, false)) {
    }
    done_.wait(lock, [this] { return next_ >= count_ && running_ == 0; });
    // The job belongs to the caller, so the pointer is cleared under the lock before Run returns;
    // a worker waking late finds nothing to run.
    job_ = nullptr;
    count_ = 0;
    next_ = 0;
}

size_t DecodePool::ranOnWorkers() const {
    std::lock_guard lock(mutex_);
    return ranOnWorkers_;
}

}  // namespace engine
