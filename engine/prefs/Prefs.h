#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Log.h"

namespace engine {

// The key-value preference store: string and integer values kept in memory and written to one
// file by an explicit Save(). Each key holds one type; reading it as the other type gives the
// default. The file is a sorted, indented JSON object: {"key": {"int": 5}, "k2": {"string": "x"}}.
class Prefs {
public:
    // The store's usual file name inside the data folder.
    static constexpr const char* defaultFileName = "prefs.json";

    Prefs(std::filesystem::path file, Log& log);
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    // Replaces the contents with the file's. An absent file gives an empty store (true). A file
    // that is not a regular file, is too large, holds a NUL or anything after the JSON value,
    // or cannot be read or parsed is renamed to "<file>.corrupt-<N>" with a log error and the
    // store starts empty (false).
    bool Load();

    // Writes the store to its file atomically and durably before returning. On failure the old
    // file stays as it was, a log error names the path, and the result is false.
    bool Save();

    int GetInt(std::string_view key, int defaultValue = 0) const;
    void SetInt(std::string_view key, int value);
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    const std::filesystem::path& File() const { return file_; }

    // Whether a value was set to something new, or a key deleted, since the last Load or
    // MarkSaved: setting a value to what it already is changes nothing.
    bool HasUnsavedChanges() const { return unsaved_; }
    void MarkSaved() { unsaved_ = false; }

    using Value = std::variant<int, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    // The file's text as values; false, with why it is refused, for anything Load sets aside.
    static bool Parse(std::string_view text, Values& out, std::string& why);
    // The file's text for the values.
    static std::string Serialise(const Values& values);

private:

    bool SetAside(const std::string& reason);
    std::string Serialise() const;
    bool WriteFile(const std::string& text, std::string& error) const;
    void RemoveStaleTemporaries() const;

    std::filesystem::path file_;
    Log& log_;
    Values values_;
    // A bad file that could not be moved away yet: Save() must not replace it.
    bool setAsidePending_ = false;
    bool unsaved_ = false;
};

}  // namespace engine
