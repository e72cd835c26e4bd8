/*
 * Walks the candidate command lines and stops at the first one that starts, leaving a detached
 * thread to wait for it.
 */
#include "engine/services/desktop/DesktopWifiSettings.h"

#if !defined(__EMSCRIPTEN__)
#include <spawn.h>
#include <sys/wait.h>

#include <thread>
#endif

#include "engine/core/Log.h"

extern char** environ;

namespace engine {

DesktopWifiSettings::DesktopWifiSettings(Log& log)
    : candidates{{"nm-connection-editor"}, {"gnome-control-center", "network"}}, log_(log) {}

void DesktopWifiSettings::OpenWifiSettings() {
#if !defined(__EMSCRIPTEN__)  // a page starts no programs
    for (const auto& words : candidates) {
        if (words.empty()) continue;
        std::vector<char*> argv;
        // The pointers borrow from `candidates`, which stays unchanged during the spawn; the cast
        // only satisfies the argv type.
        for (const auto& w : words) argv.push_back(const_cast<char*>(w.c_str()));
        argv.push_back(nullptr);
        pid_t pid = 0;
        // A non-zero result means this tool did not start, so the next candidate gets its turn.
        if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) continue;
        // Reaps the tool when it ends so it leaves no zombie behind.
        std::thread([pid] {
            int status = 0;
            waitpid(pid, &status, 0);
        }).detach();
        log_.Info("Opened the network settings with " + words[0]);
        return;
    }
#endif
    // Reached when no candidate started, and always in the browser build.
    log_.Info(
        "Would open the Wi-Fi settings (android.settings.WIFI_SETTINGS); no settings tool found");
}

}  // namespace engine
