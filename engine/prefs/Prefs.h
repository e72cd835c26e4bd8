#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "engine/core/Subsystem.h"

namespace engine {

class Engine;

// Whether a save reached the disk and, when not, why (`error` for the log, `reason` for the
// player).
using SaveResult = AtomicFile::Result;

// The key-value preference store: string and integer values kept in memory and written to one
// file by an explicit Save(). Each key holds one type; reading it as the other type gives the
// default. The file is a sorted, indented JSON object: {"key": {"int": 5}, "k2": {"string": "x"}}.
// The engine's own store (`engine.Get<Prefs>()`) keeps everything in memory until Open() names
// its file (tests use it that way); a store made with a file is on disk from the start.
class Prefs : public Subsystem {
public:
    // The store's usual file name inside the data folder.
    static constexpr const char* defaultFileName = "prefs.json";

    explicit Prefs(Engine& engine);
    Prefs(std::filesystem::path file, Log& log);
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    // Replaces the contents with the file's. An absent file gives an empty store (true). A file
    // that is not a regular file, is too large, holds a NUL or anything after the JSON value,
    // or cannot be read or parsed is renamed to "<file>.corrupt-<N>" with a log error and the
    // store starts empty (false).
    bool Load();

    // Uses the file from now on, loading what it holds (see Load).
    void Open(const std::filesystem::path& file);
    bool isPersistent() const { return persistent_; }

    // Writes the store to its file atomically and durably before returning, when anything
    // changed since the last write (or the file has gone); with nothing new it writes nothing
    // and succeeds. On failure the old file stays as it was, a log error names the path, the
    // changes stay pending for the next Save, and the result says why.
    SaveResult Save();
    // Every Save call, and the ones that wrote (or, in memory, would have written).
    int saveCount() const { return saveCount_; }
    int writeCount() const { return writeCount_; }
    // The store itself; kept while callers move from the old two-level store.
    Prefs& store() { return *this; }

    int GetInt(std::string_view key, int defaultValue = 0) const;
    void SetInt(std::string_view key, int value);
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    const std::filesystem::path& File() const { return file_; }

    // Whether a value was set to something new, or a key deleted, since the last Load or
    // successful Save: setting a value to what it already is changes nothing.
    bool HasUnsavedChanges() const { return unsaved_; }

    using Value = std::variant<int, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    // The file's text as values; false, with why it is refused, for anything Load sets aside.
    static bool Parse(std::string_view text, Values& out, std::string& why);
    // The file's text for the values.
    static std::string Serialise(const Values& values);

private:
    bool SetAside(const std::string& reason);
    std::string Serialise() const;
    SaveResult Write();
    void RemoveStaleTemporaries() const;

    std::filesystem::path file_;
    Log& log_;
    bool persistent_ = false;
    int saveCount_ = 0;
    int writeCount_ = 0;
    Values values_;
    // A bad file that could not be moved away yet: Save() must not replace it.
    bool setAsidePending_ = false;
    bool unsaved_ = false;
};

}  // namespace engine
