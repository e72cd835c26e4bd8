#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// In the browser the data folder is a file system in memory, copied to the browser's
// IndexedDB after each file replaced in it. A copy runs in the background and copies the whole
// folder in one transaction, so the browser keeps either the folder before a replace or after
// it, never a half-written file. Replaces while a copy runs wait for one more copy after it.
// A copy the browser refuses (its storage full) fails the saves it carried: they are reported
// through the failure handler, as a failed write is on the desktop.
class StorageSyncQueue {
public:
    // A file of the folder was replaced: true when a copy is to start now.
    bool FileReplaced(const std::filesystem::path& file);
    // The running copy ended; `failed` gets the files whose save it failed to keep. True when
    // another copy is to start now for the files replaced meanwhile.
    bool CopyEnded(bool ok, std::vector<std::string>& failed);
    bool copying() const { return copying_; }

private:
    std::vector<std::string> waiting_, copying_files_;
    bool copying_ = false;
};

namespace BrowserStorage {
// Called by AtomicFile in the browser build after a file was replaced.
void FileReplaced(const std::filesystem::path& file);
// Told of each save that the browser did not keep, with the reason.
void SetFailureHandler(
    std::function<void(const std::string& file, const std::string& why)> handler);
}  // namespace BrowserStorage

}  // namespace engine
