#pragma once
#include <cstdint>
#include <vector>

namespace engine {

class TweenCore;

// Target key -> the newest tween of that target (the rest follow through the tweens' own
// links). Open addressing in one flat array with tombstones: adding and removing a target takes
// no allocation once the array has grown to the number of targets tweened at the same time. A
// table full of tombstones is rebuilt at its own size into a second array kept for that.
class TargetIndex {
public:
    TargetIndex() { Resize(kMinCapacity); }

    // The newest tween of the key, or nullptr.
    TweenCore* Find(const void* key) const {
        const size_t mask = slots_.size() - 1;
        for (size_t i = Hash(key) & mask;; i = (i + 1) & mask) {
            const Entry& e = slots_[i];
            if (e.key == key) return e.head;
            if (e.key == nullptr) return nullptr;
        }
    }

    // The head of the key, made (null) when the key is new.
    TweenCore*& At(const void* key) {
        if (Entry* e = Lookup(key)) return e->head;
        if ((used_ + 1) * 4 > slots_.size() * 3) {
            // Grown only when the live keys need it; tombstones alone are swept at this size.
            Rebuild((size_ + 1) * 2 > slots_.size() ? slots_.size() * 2 : slots_.size());
        }
        const size_t mask = slots_.size() - 1;
        size_t i = Hash(key) & mask;
        while (slots_[i].key != nullptr && slots_[i].key != Tombstone()) i = (i + 1) & mask;
        if (slots_[i].key == nullptr) ++used_;
        slots_[i] = {key, nullptr};
        ++size_;
        return slots_[i].head;
    }

    void Erase(const void* key) {
        if (Entry* e = Lookup(key)) {
            e->key = Tombstone();
            e->head = nullptr;
            --size_;
        }
    }

    size_t size() const { return size_; }
    size_t capacity() const { return slots_.size(); }

private:
    struct Entry {
        const void* key = nullptr;  // nullptr: never used; Tombstone(): used, now free
        TweenCore* head = nullptr;
    };
    static constexpr size_t kMinCapacity = 64;

    static const void* Tombstone() { return reinterpret_cast<const void*>(std::uintptr_t(1)); }
    static size_t Hash(const void* key) {
        // Addresses share their low bits (alignment) and often their high ones: mix them all.
        std::uint64_t h = std::uint64_t(reinterpret_cast<std::uintptr_t>(key));
        h ^= h >> 33;
        h *= 0xff51afd7ed558ccdULL;
        h ^= h >> 33;
        return size_t(h);
    }

    Entry* Lookup(const void* key) {
        if (key == nullptr || key == Tombstone()) return nullptr;
        const size_t mask = slots_.size() - 1;
        for (size_t i = Hash(key) & mask;; i = (i + 1) & mask) {
            Entry& e = slots_[i];
            if (e.key == key) return &e;
            if (e.key == nullptr) return nullptr;
        }
    }

    void Resize(size_t capacity) {
        slots_.assign(capacity, Entry{});
        spare_.reserve(capacity);
    }

    void Rebuild(size_t capacity) {
        spare_.assign(capacity, Entry{});
        spare_.swap(slots_);
        used_ = 0;
        const size_t mask = capacity - 1;
        for (const Entry& e : spare_) {
            if (e.key == nullptr || e.key == Tombstone()) continue;
            size_t i = Hash(e.key) & mask;
            while (slots_[i].key != nullptr) i = (i + 1) & mask;
            slots_[i] = e;
            ++used_;
        }
        // The old array stays as the spare for the next rebuild at this size.
        spare_.reserve(capacity);
    }

    std::vector<Entry> slots_;
    std::vector<Entry> spare_;
    size_t size_ = 0;  // live keys
    size_t used_ = 0;  // live keys and tombstones
};

}  // namespace engine
