#pragma once
#include <string>

namespace engine {

// A short message shown over the game for about two seconds.
class Toast {
public:
    virtual ~Toast() = default;
    virtual void ShowMessage(const std::string& message) = 0;
};

}  // namespace engine
