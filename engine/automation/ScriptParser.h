#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/automation/Script.h"

namespace engine {

// Reads automation scripts: one command a line; a "#" at the start of a word starts a comment
// (so "cellItem#0" stays one word); words split on blanks; "double quotes" group a text and
// take the escapes \" \\ \n \t; 'single quotes' group a text taken as it is, so JSON fits.
// Quoted and bare parts next to each other join into one word.
class ScriptParser {
public:
    ScriptParser() = delete;

    struct Error {
        int line = 0;  // 0 when the file itself could not be read
        std::string message;
    };

    // Splits one line into words; false with the reason in error for a malformed line. When
    // given, `columns` receives the column (from 1) where each word starts.
    static bool SplitLine(std::string_view line, std::vector<std::string>& words,
                          std::string& error, std::vector<int>* columns = nullptr);
    // Parses a whole text; blank and comment-only lines are dropped.
    static bool Parse(std::string_view text, Script& script, Error& error);
    // Reads a regular file of at most BoundedFile::kScriptLimit bytes, then parses it.
    static bool ParseFile(const std::filesystem::path& file, Script& script, Error& error);
};

}  // namespace engine
