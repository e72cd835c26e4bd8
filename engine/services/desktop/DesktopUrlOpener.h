#pragma once
#include <string>

#include "engine/services/UrlOpener.h"

namespace engine {

class Log;

// Starts the desktop's opener with the URL as its one argument, directly (no shell reads the
// URL); logs one line when the opener cannot be started. In the browser it opens a new tab.
class DesktopUrlOpener : public UrlOpener {
public:
    explicit DesktopUrlOpener(Log& log) : log_(log) {}
    void OpenURL(const std::string& url) override;
    // Whether a URL is one the browser build opens in a new tab: an http, https or market
    // (store) address.
    static bool OpensInNewTab(const std::string& url);

    // The opener, looked up on PATH.
    std::string program = "xdg-open";

private:
    Log& log_;
};

}  // namespace engine
