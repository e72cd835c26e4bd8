/*
 * Turns script text into numbered lines of words. ParseFile reads the file through BoundedFile and
 * hands the text to Parse, which cuts it at newlines and passes each line to SplitLine; lines that
 * yield no words are left out. The first malformed line stops the parse, with its number and the
 * reason in the error, and the lines before it stay in the script. Nothing is kept between calls,
 * so the results live wholly in the caller's objects.
 */
#include "engine/automation/ScriptParser.h"

#include "engine/core/BoundedFile.h"

namespace engine {

namespace {
bool IsBlank(char c) {
    // Carriage return counts as a blank, so a script with CRLF line ends splits like one with
    // plain newlines.
    return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}
}  // namespace

bool ScriptParser::SplitLine(std::string_view line, std::vector<std::string>& words,
                             std::string& error, std::vector<int>* columns) {
    words.clear();
    if (columns) columns->clear();
    size_t i = 0;
    const size_t n = line.size();
    while (i < n) {
        while (i < n && IsBlank(line[i])) ++i;
        // Tested only where a word would start, so a "#" later in a word is an ordinary character.
        if (i >= n || line[i] == '#') break;
        // Taken before any quote is stripped, so a quoted word's column is that of its opening
        // quote. Columns count bytes, not characters.
        if (columns) columns->push_back(int(i) + 1);
        std::string word;
        // Each pass adds one quoted part or one bare character to the same word, so a"b c"'d'
        // gives the single word ab cd.
        while (i < n && !IsBlank(line[i])) {
            char c = line[i];
            if (c == '\'') {
                size_t end = line.find('\'', i + 1);
                if (end == std::string_view::npos) {
                    error = "unterminated 'single quote' at column " + std::to_string(i + 1);
                    return false;
                }
                word.append(line.substr(i + 1, end - i - 1));
                i = end + 1;
            } else if (c == '"') {
                size_t start = i;
                ++i;
                bool closed = false;
                while (i < n) {
                    char d = line[i];
                    if (d == '"') {
                        closed = true;
                        ++i;
                        break;
                    }
                    if (d == '\\') {
                        // A backslash at the very end leaves the quote open, so it is reported as
                        // unterminated, at the opening quote's column.
                        if (i + 1 >= n) break;
                        char e = line[i + 1];
                        switch (e) {
                            case '"':
                                word += '"';
                                break;
                            case '\\':
                                word += '\\';
                                break;
                            case 'n':
                                word += '\n';
                                break;
                            case 't':
                                word += '\t';
                                break;
                            default:
                                error = std::string("unknown escape \\") + e + " at column " +
                                        std::to_string(i + 1);
                                return false;
                        }
                        i += 2;
                        continue;
                    }
                    word += d;
                    ++i;
                }
                if (!closed) {
                    error = "unterminated \"double quote\" at column " + std::to_string(start + 1);
                    return false;
                }
            } else {
                word += c;
                ++i;
            }
        }
        // Pushed even when empty, so "" is a real, empty argument.
        words.push_back(std::move(word));
    }
    return true;
}

bool ScriptParser::Parse(std::string_view text, Script& script, Error& error) {
    script.lines.clear();
    // Drops a UTF-8 byte order mark, which would otherwise become part of the first word and shift
    // its column.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    int number = 0;
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        // Counted for dropped lines too, so the numbers match what an editor shows.
        ++number;
        std::vector<std::string> words;
        std::vector<int> columns;
        std::string why;
        if (line.find('\0') != std::string_view::npos) {
            error = {number, "the line holds a NUL byte"};
            return false;
        }
        if (!SplitLine(line, words, why, &columns)) {
            error = {number, why};
            return false;
        }
        if (!words.empty())
            script.lines.push_back(ScriptLine{number, std::move(words), std::move(columns)});
        if (end == text.size()) break;
        pos = end + 1;
    }
    return true;
}

bool ScriptParser::ParseFile(const std::filesystem::path& file, Script& script, Error& error) {
    script.name = file.string();
    std::string text;
    std::string why;
    if (BoundedFile::Read(file, BoundedFile::kScriptLimit, text, why) != BoundedFile::Result::Ok) {
        error = {0, "cannot read script " + file.string() + ": it " + why};
        return false;
    }
    return Parse(text, script, error);
}

}  // namespace engine
