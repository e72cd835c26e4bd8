#include "engine/services/desktop/DesktopUrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <thread>
#include <vector>

#include "engine/core/Log.h"

extern char** environ;

namespace engine {

namespace {

// A URL the opener would read as one of its options, or one with blanks or control
// characters, is not a URL we hand out.
bool Acceptable(const std::string& url) {
    if (url.empty() || url[0] == '-') return false;
    return std::none_of(url.begin(), url.end(),
                        [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7f; });
}

}  // namespace

void DesktopUrlOpener::OpenURL(const std::string& url) {
    if (!Acceptable(url)) {
        log_.Warning("Not opening a malformed URL");
        return;
    }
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
}

}  // namespace engine
