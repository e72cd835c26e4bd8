#pragma once
#include <string>
#include <vector>

#include "engine/services/UrlOpener.h"

namespace engine {

// Records the URLs, in order.
class TestUrlOpener : public UrlOpener {
public:
    std::vector<std::string> urls;
    void OpenURL(const std::string& url) override { urls.push_back(url); }
};

}  // namespace engine
