#pragma once
#include <string>

namespace engine {

// Hands a URL to the platform, which opens it in the app that handles its scheme.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual void OpenURL(const std::string& url) = 0;
};

}  // namespace engine
