#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// The default hash: std::hash, except that string keys hash string_views too (the same value,
// as the standard guarantees), so a lookup by a view builds no string.
template <class Key>
struct LruHash : std::hash<Key> {};
template <>
struct LruHash<std::string> {
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
};

// A map that keeps its total cost under a bound by dropping the least recently used entries.
// The entry just inserted is never dropped, so one oversized value still works.
//
// Entries live in a pool of nodes that only grows: a dropped entry's node, with its key's
// storage, is taken by the next insert, so a cache that has been as full as it gets allocates
// nothing more. `reserve` nodes are made up front (more come, in blocks, only when more entries
// are held at once); each key with a reserve() gets room for kKeyChars characters then, so a
// typical name fits without a heap block of its own. Lookups take any key-like value the hash
// and == accept (a string_view for a string key), so a frame builds no keys to look up.
// Pointers to values stay valid until their entry is dropped.
//
// Each entry also keeps the moment it was last used, on a clock its owner sets (SetNow: the
// renderer's frame), so what has gone unused for a while can be let go (DropUnusedBefore).
template <class Key, class Value, class Hash = LruHash<Key>>
class LruCache {
public:
    static constexpr size_t kKeyChars = 48;

    explicit LruCache(size_t maxCost, size_t reserve = 0) : maxCost_(maxCost), reserve_(reserve) {
        if (reserve > 0) Grow(reserve);
    }
    LruCache(const LruCache&) = delete;
    LruCache& operator=(const LruCache&) = delete;

    // The value, marked as used now; nullptr when absent.
    template <class K>
    Value* Find(const K& key) {
        Node* n = Lookup(key, Hash()(key));
        if (!n) return nullptr;
        MoveToFront(n);
        n->used = now_;
        return &n->value;
    }
    // The value without marking it used; nullptr when absent.
    template <class K>
    const Value* Peek(const K& key) const {
        const Node* n = Lookup(key, Hash()(key));
        return n ? &n->value : nullptr;
    }
    template <class K>
    Value& Insert(const K& key, Value value, size_t cost) {
        const size_t hash = Hash()(key);
        Node* n = Lookup(key, hash);
        if (n) {
            cost_ -= n->cost;
            MoveToFront(n);
        } else {
            n = Take();
            n->key = key;  // assigned, so the reused key's storage is kept
            n->hash = hash;
            Link(n);
        }
        n->value = std::move(value);
        n->cost = cost;
        n->used = now_;
        cost_ += cost;
        while (cost_ > maxCost_ && size_ > 1) Drop(tail_);
        return n->value;
    }
    template <class K>
    void Erase(const K& key) {
        if (Node* n = Lookup(key, Hash()(key))) Drop(n);
    }
    void Clear() {
        while (tail_) Drop(tail_);
    }
    size_t size() const { return size_; }
    size_t cost() const { return cost_; }
    size_t maxCost() const { return maxCost_; }
    // A new bound; what lies past it goes at once, least recently used first (the newest stays).
    void SetMaxCost(size_t maxCost) {
        maxCost_ = maxCost;
        while (cost_ > maxCost_ && size_ > 1) Drop(tail_);
    }
    // The clock entries are stamped with when found or inserted; it only goes forward.
    void SetNow(uint64_t now) { now_ = now; }
    uint64_t now() const { return now_; }
    // What the entries used at `stamp` or later cost together.
    size_t CostUsedSince(uint64_t stamp) const {
        size_t cost = 0;
        for (const Node* n = head_; n && n->used >= stamp; n = n->older) cost += n->cost;
        return cost;
    }
    // Drops the entries last used before `stamp`, least recently used first, until those left
    // of them cost at most `keepCost`; returns how many went. The entries used since stay.
    size_t DropUnusedBefore(uint64_t stamp, size_t keepCost = 0) {
        size_t unused = 0;
        for (Node* n = tail_; n && n->used < stamp; n = n->newer) unused += n->cost;
        size_t dropped = 0;
        while (tail_ && tail_->used < stamp && unused > keepCost) {
            unused -= tail_->cost;
            Drop(tail_);
            ++dropped;
        }
        return dropped;
    }
    // Takes the entry's value out, dropping the entry; false when absent.
    template <class K>
    bool Take(const K& key, Value& out) {
        Node* n = Lookup(key, Hash()(key));
        if (!n) return false;
        out = std::move(n->value);
        Drop(n);
        return true;
    }
    // Nodes made so far, in use or free.
    size_t capacity() const { return capacity_; }

private:
    struct Node {
        Key key{};
        Value value{};
        size_t cost = 0;
        size_t hash = 0;
        uint64_t used = 0;
        Node* newer = nullptr;  // towards the most recent; unused while free
        Node* older = nullptr;  // towards the least recent; the next free node while free
        Node* chain = nullptr;  // the next node of the same bucket
    };

    template <class K>
    Node* Lookup(const K& key, size_t hash) const {
        if (buckets_.empty()) return nullptr;
        for (Node* n = buckets_[hash & (buckets_.size() - 1)]; n; n = n->chain)
            if (n->hash == hash && n->key == key) return n;
        return nullptr;
    }
    // A free node, making more when none is left.
    Node* Take() {
        if (!free_) Grow(std::max<size_t>({reserve_, capacity_, 4}));
        Node* n = free_;
        free_ = n->older;
        n->older = nullptr;
        return n;
    }
    void Grow(size_t count) {
        auto block = std::make_unique<Node[]>(count);
        for (size_t i = 0; i < count; ++i) {
            if constexpr (requires(Key & k) { k.reserve(kKeyChars); })
                block[i].key.reserve(kKeyChars);
            block[i].older = i + 1 < count ? &block[i + 1] : free_;
        }
        free_ = &block[0];
        blocks_.push_back(std::move(block));
        capacity_ += count;
        Rehash();
    }
    // At least as many buckets as nodes (a power of two), so chains stay short.
    void Rehash() {
        size_t want = 8;
        while (want < capacity_) want *= 2;
        if (want <= buckets_.size()) return;
        std::vector<Node*> old = std::move(buckets_);
        buckets_.assign(want, nullptr);
        for (Node* head : old)
            while (head) {
                Node* next = head->chain;
                Node*& slot = buckets_[head->hash & (want - 1)];
                head->chain = slot;
                slot = head;
                head = next;
            }
    }
    // Puts a taken node in its bucket and at the front of the order.
    void Link(Node* n) {
        Node*& slot = buckets_[n->hash & (buckets_.size() - 1)];
        n->chain = slot;
        slot = n;
        n->newer = nullptr;
        n->older = head_;
        if (head_) head_->newer = n;
        head_ = n;
        if (!tail_) tail_ = n;
        ++size_;
    }
    void Unorder(Node* n) {
        (n->newer ? n->newer->older : head_) = n->older;
        (n->older ? n->older->newer : tail_) = n->newer;
        n->newer = n->older = nullptr;
    }
    void MoveToFront(Node* n) {
        if (n == head_) return;
        Unorder(n);
        n->older = head_;
        head_->newer = n;
        head_ = n;
    }
    // Releases the entry's value now and gives its node back to the pool.
    void Drop(Node* n) {
        Node** at = &buckets_[n->hash & (buckets_.size() - 1)];
        while (*at != n) at = &(*at)->chain;
        *at = n->chain;
        n->chain = nullptr;
        Unorder(n);
        cost_ -= n->cost;
        n->cost = 0;
        n->value = Value();
        n->older = free_;
        free_ = n;
        --size_;
    }

    size_t maxCost_;
    size_t reserve_;
    size_t cost_ = 0;
    size_t size_ = 0;
    size_t capacity_ = 0;
    uint64_t now_ = 0;
    std::vector<std::unique_ptr<Node[]>> blocks_;
    std::vector<Node*> buckets_;
    Node* head_ = nullptr;  // the most recently used
    Node* tail_ = nullptr;  // the least recently used
    Node* free_ = nullptr;
};

}  // namespace engine
