#pragma once
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// A few threads kept for the frames that must decode several pictures before they draw: Run
// hands out its jobs to them and to the calling thread, and returns once every job is done.
// With no workers (a single core, a build without threads) the caller runs them in turn.
class DecodePool {
public:
    // The workers for a machine of `cores` cores: none on one, one fewer than the cores up to 4
    // (the calling thread takes jobs too). The browser build has none.
    static int WorkersFor(unsigned cores);
    // The workers for this machine.
    static int DefaultWorkers();

    explicit DecodePool(int workers);
    ~DecodePool();
    DecodePool(const DecodePool&) = delete;
    DecodePool& operator=(const DecodePool&) = delete;

    int workers() const { return int(threads_.size()); }
    // Runs job(0) .. job(count - 1), side by side, and waits for all of them.
    void Run(size_t count, const std::function<void(size_t)>& job);
    // Jobs a worker ran (not the calling thread), since the pool was made.
    size_t ranOnWorkers() const;

private:
    void Work();
    // Takes the next job of the current batch and runs it; false when none is left.
    bool RunOne(std::unique_lock<std::mutex>& lock, bool onWorker);

    mutable std::mutex mutex_;
    std::condition_variable wake_, done_;
    const std::function<void(size_t)>* job_ = nullptr;
    size_t next_ = 0, count_ = 0, running_ = 0;
    size_t ranOnWorkers_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace engine
