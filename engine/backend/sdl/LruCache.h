#pragma once
#include <cstddef>
#include <list>
#include <unordered_map>
#include <utility>

namespace engine {

// A map that keeps its total cost under a bound by dropping the least recently used entries.
// The entry just inserted is never dropped, so one oversized value still works.
template <class Key, class Value, class Hash = std::hash<Key>>
class LruCache {
public:
    explicit LruCache(size_t maxCost) : maxCost_(maxCost) {}
    LruCache(const LruCache&) = delete;
    LruCache& operator=(const LruCache&) = delete;

    // The value, marked as used now; nullptr when absent.
    Value* Find(const Key& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        order_.splice(order_.begin(), order_, it->second);
        return &it->second->value;
    }
    Value& Insert(const Key& key, Value value, size_t cost) {
        Erase(key);
        order_.push_front(Entry{key, std::move(value), cost});
        index_[key] = order_.begin();
        cost_ += cost;
        while (cost_ > maxCost_ && order_.size() > 1) {
            Entry& last = order_.back();
            cost_ -= last.cost;
            index_.erase(last.key);
            order_.pop_back();
        }
        return order_.front().value;
    }
    void Erase(const Key& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return;
        cost_ -= it->second->cost;
        order_.erase(it->second);
        index_.erase(it);
    }
    void Clear() {
        index_.clear();
        order_.clear();
        cost_ = 0;
    }
    size_t size() const { return order_.size(); }
    size_t cost() const { return cost_; }
    size_t maxCost() const { return maxCost_; }

private:
    struct Entry {
        Key key;
        Value value;
        size_t cost;
    };
    size_t maxCost_;
    size_t cost_ = 0;
    std::list<Entry> order_;
    std::unordered_map<Key, typename std::list<Entry>::iterator, Hash> index_;
};

}  // namespace engine
