#include "engine/services/desktop/DesktopUrlOpener.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#else
#include <spawn.h>
#include <sys/wait.h>

#include <thread>

extern char** environ;
#endif

#include "engine/core/Log.h"

namespace engine {

namespace {

// A URL the opener would read as one of its options, or one with blanks or control
// characters, is not a URL we hand out.
bool Acceptable(const std::string& url) {
    if (url.empty() || url[0] == '-') return false;
    return std::none_of(url.begin(), url.end(),
                        [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7f; });
}

#if defined(__EMSCRIPTEN__)
// A new tab that cannot reach back into the game's page.
// The JavaScript inside keeps its own layout.
// clang-format off
EM_JS(int, OpenInNewTab, (const char* url), {
    window.open(UTF8ToString(url), "_blank", "noopener,noreferrer");
    return 1;
});
// clang-format on
#endif

}  // namespace

bool DesktopUrlOpener::OpensInNewTab(const std::string& url) {
    // Pages and the store's links only: a "javascript:" or "data:" URL opened from the game
    // would run in the game's own origin.
    auto starts = [&url](std::string_view scheme) {
        if (url.size() <= scheme.size()) return false;
        for (size_t i = 0; i < scheme.size(); ++i)
            if (char(std::tolower(static_cast<unsigned char>(url[i]))) != scheme[i]) return false;
        return true;
    };
    return Acceptable(url) && (starts("https://") || starts("http://") || starts("market://"));
}

void DesktopUrlOpener::OpenURL(const std::string& url) {
    if (!Acceptable(url)) {
        log_.Warning("Not opening a malformed URL");
        return;
    }
#if defined(__EMSCRIPTEN__)
    if (!OpensInNewTab(url)) {
        log_.Warning("Not opening a URL that is no web or store page");
        return;
    }
    OpenInNewTab(url.c_str());
    log_.Info("Opened " + url + " in a new tab");
    return;
#else
    std::vector<char*> argv{const_cast<char*>(program.c_str()), const_cast<char*>(url.c_str()),
                            nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        log_.Info("No URL opener (" + program + ") could be started; would open " + url);
        return;
    }
    // Reaps the opener when it ends so it leaves no zombie behind.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    log_.Info("Opened " + url + " with " + program);
#endif
}

}  // namespace engine
