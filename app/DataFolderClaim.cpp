/*
 * Picks the data folder, creates it, locks it and then tests that it can be written, turning
 * failures into exit statuses. The lock is held in a member, so the claim lasts until Release,
 * which the destructor also calls.
 */
#include "DataFolderClaim.h"

#include <iostream>
#include <system_error>

int DataFolderClaim::Claim(const std::optional<std::filesystem::path>& override, bool headless,
                           engine::Log& log) {
    if (headless && !override) {
        std::string error;
        folder_ = engine::DataFolder::MakeTemporary(error);
        if (folder_.empty()) {
            log.Error("No temporary data folder for this headless run: " + error);
            return kExitDataFolder;
        }
        // Set only once the folder has been made here, since this flag is what lets Release delete
        // it.
        temporary_ = true;
        log.Info("Headless run without --data-dir: the save data goes to " + folder_.string() +
                 ", removed at exit");
    } else {
        folder_ = engine::DataFolder::Resolve(override);
    }
    if (folder_.empty()) {
        log.Error("No data folder is known: pass --data-dir DIR, or set HOME");
        return kExitDataFolder;
    }
    // A failure to create is not reported here: the folder is then no directory, locking is
    // skipped and EnsureWritable below gives the error.
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    // The lock comes before anything else is written, so a second game touches nothing.
    if (std::filesystem::is_directory(folder_, ec)) {
        std::string error;
        switch (lock_.Acquire(folder_, error)) {
            case engine::DataFolderLock::Outcome::Held:
                break;
            case engine::DataFolderLock::Outcome::Busy:
                log.Error(std::string(kAlreadyRunningMessage) + ": " + folder_.string());
                // Another process holds this folder, so the path is forgotten; Release leaves an
                // empty path alone.
                folder_.clear();
                return kExitBusy;
            case engine::DataFolderLock::Outcome::Failed:
                log.Error("Data folder " + folder_.string() + " cannot be locked: " + error);
                return kExitDataFolder;
        }
    }
    if (!engine::DataFolder::EnsureWritable(folder_, log)) {
        // The log line above names the folder and the reason.
        std::cerr << "chimeralab: stopping; choose a folder that can be written with --data-dir DIR"
                  << std::endl;
        return kExitDataFolder;
    }
    return kOk;
}

// Can run twice, by hand and from the destructor, because temporary_ is cleared. The error_code
// overload keeps a failed removal from throwing.
void DataFolderClaim::Release() {
    lock_ = engine::DataFolderLock();
    if (temporary_ && !folder_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    temporary_ = false;
}
