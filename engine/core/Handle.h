#pragma once
#include <memory>

namespace engine {

// Liveness token of an object that can be destroyed; handles observe it.
using LifeToken = std::shared_ptr<char>;
inline LifeToken MakeLifeToken() {
    return std::make_shared<char>(0);
}

// A reference that reports when its object has been destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* p, const LifeToken& token) : ptr_(p), token_(token) {}
    T* Get() const { return token_.expired() ? nullptr : ptr_; }
    bool IsAlive() const { return ptr_ != nullptr && !token_.expired(); }
    explicit operator bool() const { return IsAlive(); }
    T* operator->() const { return Get(); }
    void Reset() {
        ptr_ = nullptr;
        token_.reset();
    }
    bool operator==(const Handle& o) const { return Get() == o.Get(); }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<char> token_;
};

}  // namespace engine
