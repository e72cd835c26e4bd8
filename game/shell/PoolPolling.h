#pragma once
#include <list>
#include <vector>

#include "engine/core/Engine.h"

// A pool of components that hands out idle members and takes back, at most once per frame,
// the ones that are no longer busy. Members are never destroyed; list nodes are recycled so a
// steady stream of requests allocates nothing once the pool has grown.
template <class T>
class PoolPolling {
public:
    explicit PoolPolling(T* templ) : template_(templ) {}
    virtual ~PoolPolling() = default;
    PoolPolling(const PoolPolling&) = delete;
    PoolPolling& operator=(const PoolPolling&) = delete;

    // Whether a handed-out member is still busy.
    virtual bool IsActive(T* member) = 0;

    T* Get() {
        int frame = engine::Engine::Current()->time().frameCount();
        if (lastCheckFrame != frame) {
            lastCheckFrame = frame;
            Reclaim();
        }
        T* member = idleCount_ > 0 ? PopIdle() : MakeCopy();
        if (!member) return nullptr;
        if (!nodePool.empty()) {
            nodePool.front() = member;
            inuse.splice(inuse.end(), nodePool, nodePool.begin());
        } else {
            inuse.push_back(member);
        }
        member->gameObject->SetActive(true);
        return member;
    }

    size_t idleCount() const { return idleCount_; }
    size_t inUseCount() const { return inuse.size(); }
    size_t totalCount() const { return created_; }

    // Idle members: a queue in a ring that grows only with the pool, so taking and returning
    // a member allocates nothing.
    std::vector<T*> pool;
    std::list<T*> inuse;
    std::list<T*> nodePool;
    int lastCheckFrame = -1;

protected:
    // A new member copied from the template.
    virtual T* MakeCopy() = 0;
    T* templ() const { return template_; }
    size_t created_ = 0;

private:
    void Reclaim() {
        for (auto it = inuse.begin(); it != inuse.end();) {
            auto next = std::next(it);
            T* member = *it;
            if (!IsActive(member)) {
                member->gameObject->SetActive(false);
                PushIdle(member);
                nodePool.splice(nodePool.end(), inuse, it);
            }
            it = next;
        }
    }
    T* PopIdle() {
        T* member = pool[idleHead_];
        idleHead_ = (idleHead_ + 1) % pool.size();
        --idleCount_;
        return member;
    }
    void PushIdle(T* member) {
        if (idleCount_ == pool.size()) {
            // Full: lay the queue out again in order, in a ring twice the size.
            std::vector<T*> grown(pool.empty() ? 4 : pool.size() * 2, nullptr);
            for (size_t i = 0; i < idleCount_; ++i) grown[i] = pool[(idleHead_ + i) % pool.size()];
            pool.swap(grown);
            idleHead_ = 0;
        }
        pool[(idleHead_ + idleCount_) % pool.size()] = member;
        ++idleCount_;
    }

    T* template_;
    size_t idleHead_ = 0;
    size_t idleCount_ = 0;
};
