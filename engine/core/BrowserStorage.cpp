#include "engine/core/BrowserStorage.h"

#include <algorithm>
#include <utility>

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

namespace engine {

bool StorageSyncQueue::FileReplaced(const std::filesystem::path& file) {
    const std::string name = file.string();
    if (std::find(waiting_.begin(), waiting_.end(), name) == waiting_.end())
        waiting_.push_back(name);
    if (copying_) return false;
    copying_ = true;
    copying_files_ = std::exchange(waiting_, {});
    return true;
}

bool StorageSyncQueue::CopyEnded(bool ok, std::vector<std::string>& failed) {
    failed.clear();
    if (!copying_) return false;
    if (!ok) failed = std::move(copying_files_);
    copying_files_.clear();
    if (waiting_.empty()) {
        copying_ = false;
        return false;
    }
    copying_files_ = std::exchange(waiting_, {});
    return true;
}

#if defined(__EMSCRIPTEN__)

namespace {

StorageSyncQueue& Queue() {
    static StorageSyncQueue queue;
    return queue;
}

std::function<void(const std::string&, const std::string&)>& Handler() {
    static std::function<void(const std::string&, const std::string&)> handler;
    return handler;
}

// Copies the mounted folders to IndexedDB; ChimeraStorageCopied gets the outcome.
// The JavaScript inside keeps its own layout.
// clang-format off
EM_JS(void, StartCopy, (), {
    FS.syncfs(false, function(err) {
        var why = "";
        if (err) {
            var name = err.name || (err.target && err.target.error && err.target.error.name) || "";
            why = name === "QuotaExceededError" ? "the browser's storage is full" : ("the browser did not keep it (" + (name || err) + ")");
        }
        Module.ccall("ChimeraStorageCopied", null, ["number", "string"], [err ? 0 : 1, why]);
    });
});
// clang-format on

}  // namespace

void BrowserStorage::FileReplaced(const std::filesystem::path& file) {
    if (Queue().FileReplaced(file)) StartCopy();
}

void BrowserStorage::SetFailureHandler(
    std::function<void(const std::string& file, const std::string& why)> handler) {
    Handler() = std::move(handler);
}

}  // namespace engine

extern "C" EMSCRIPTEN_KEEPALIVE void ChimeraStorageCopied(int ok, const char* why) {
    std::vector<std::string> failed;
    const bool again = engine::Queue().CopyEnded(ok != 0, failed);
    for (const std::string& file : failed)
        if (engine::Handler()) engine::Handler()(file, why ? why : "");
    if (again) engine::StartCopy();
}

#else

// The desktop writes straight to its disk: nothing to copy.
void BrowserStorage::FileReplaced(const std::filesystem::path&) {}
void BrowserStorage::SetFailureHandler(
    std::function<void(const std::string&, const std::string&)>) {}

}  // namespace engine

#endif
