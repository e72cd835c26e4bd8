#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/BoundedFile.h"
#include "engine/core/LocalDateTime.h"
#include "engine/prefs/Json.h"

namespace engine {
class Prefs;
}

// The player's whole progress as one readable, versioned JSON file that carries a save to
// another machine: the user record, the discovery record, the statistics when they are kept,
// and the settings switches, with a checksum of the content.
//
//   {"format": "chimeralab-save", "version": 1,
//    "content": {"savedAt": "...", "settings": {...}, "DataUser": {...},
//                "DataDiscovery": {...}, "DataStatistics": {...}},
//    "checksum": "crc32:89abcdef"}
//
// The checksum is taken over the compact text of "content", so a file re-indented by an editor
// still reads, while a changed value does not.
class SaveTransfer {
public:
    SaveTransfer() = delete;

    static constexpr const char* kFormat = "chimeralab-save";
    static constexpr int kVersion = 1;
    static constexpr const char* kUserKey = "DataUser";
    static constexpr const char* kDiscoveryKey = "DataDiscovery";
    static constexpr const char* kStatisticsKey = "DataStatistics";
    // Everything a save holds lands in the preference file, so it is read within that file's
    // limit.
    static constexpr size_t kFileLimit = engine::BoundedFile::kPrefsLimit;

    // The progress a save file carries, each record as its JSON object.
    struct Progress {
        std::string savedAt;
        engine::Json::Value user = engine::Json::Value::object();
        engine::Json::Value discovery = engine::Json::Value::object();
        std::optional<engine::Json::Value> statistics;
        int savedCreatures = 0;
        int discovered = 0;
    };

    // The progress the store holds now; false, with why, when it holds no user record or one
    // that cannot be read. Statistics that cannot be read are left out, with a line in `note`.
    static bool Collect(const engine::Prefs& store, const std::string& savedAt, Progress& out,
                        std::string& why, std::string* note = nullptr);
    // The file's text.
    static std::string Write(const Progress& progress);
    // Checks a file's text whole: format, version, checksum, and every record as strictly as
    // the stored records are read (a value that would need repairing is refused). Unknown
    // members are kept.
    static std::optional<Progress> Read(std::string_view text, std::string& why);
    // Reads a file handed in from outside: a regular file (not a link) within the limit.
    static std::optional<Progress> ReadFile(const std::filesystem::path& file, std::string& why);

    // Puts the progress in the store and saves it: one write of the preference file, the only
    // moment anything changes. When that write fails the store is left as it was, in memory
    // and on disk, and `why` says so.
    static bool Store(const Progress& progress, engine::Prefs& store, std::string& why);

    // The import's moments, for tests that stop it there.
    enum class ImportStep { Checked, KeptCurrent, StoreChanged, Stored };
    // Replaces the store's progress with `incoming`: the current progress is first kept as
    // an export of its own ("exports/before-import-...json" in `dataDir`, its path in
    // `kept`, empty when there was none to keep), then the one write of the store commits the
    // new one. Nothing changes when keeping the current progress or the write fails.
    static bool Import(const Progress& incoming, engine::Prefs& store,
                       const std::filesystem::path& dataDir, const engine::LocalDateTime& now,
                       std::filesystem::path& kept, std::string& why,
                       const std::function<void(ImportStep)>& at = {});

    // Writes the progress to `file` atomically.
    static bool WriteFile(const std::filesystem::path& file, const Progress& progress,
                          std::string& why);

    // "12 saved creatures, 40 discovered, saved on 2027-01-01 17:30:00".
    static std::string Summary(const Progress& progress);

    // "exports/<prefix>-YYYYMMDD-HHMMSS.json" under the data folder, with "-2", "-3", ... before
    // the extension when that name is taken.
    static std::filesystem::path ExportPath(const std::filesystem::path& dataDir,
                                            std::string_view prefix,
                                            const engine::LocalDateTime& when);
    // "YYYY-MM-DD HH:MM:SS".
    static std::string TimeText(const engine::LocalDateTime& when);

    static uint32_t Crc32(std::string_view bytes);
    static std::string ChecksumOf(const engine::Json::Value& content);

private:
    static bool Store(const Progress& progress, engine::Prefs& store, std::string& why,
                      const std::function<void()>& beforeSave);
};
