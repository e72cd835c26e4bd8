/*
 * Checks the script parser at three levels: splitting one line into words, parsing a whole text
 * and reading a file. Splitting is covered by two tables, one of lines with the words they must
 * give and one of lines that must be refused with part of the message. The parsing tests then look
 * at line numbers, which have to match what an editor shows even where blank lines and comments
 * are skipped.
 */
#include "engine/automation/ScriptParser.h"

#include <gtest/gtest.h>

#include <fstream>

#include "common/TempDir.h"

using engine::Script;
using engine::ScriptParser;

namespace {

struct SplitCase {
    const char* line;
    std::vector<std::string> words;
};

class SplitLineTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitLineTest, GivesTheWords) {
    std::vector<std::string> words;
    std::string error;
    ASSERT_TRUE(ScriptParser::SplitLine(GetParam().line, words, error)) << error;
    EXPECT_EQ(words, GetParam().words);
}

// Each entry pins one rule. Double quotes understand escapes while single quotes keep backslashes
// as they are, an empty pair of quotes still gives an empty word, and quoted and bare pieces that
// touch join into one word, so ab"c d"'e'f gives "abc def".
INSTANTIATE_TEST_SUITE_P(
    Lines, SplitLineTest,
    testing::Values(
        SplitCase{"wait 1", {"wait", "1"}}, SplitCase{"  \twait\t\t2.5   ", {"wait", "2.5"}},
        SplitCase{"", {}}, SplitCase{"# only a comment", {}},
        SplitCase{"wait 1 # then the rest", {"wait", "1"}},
        // A "#" inside a word is part of it: clones are named "cellItem#0".
        SplitCase{"click ScreenInGame/cellItem#0", {"click", "ScreenInGame/cellItem#0"}},
        SplitCase{"expect text A/b \"Night Drake\"", {"expect", "text", "A/b", "Night Drake"}},
        SplitCase{"x \"say \\\"hi\\\" \\\\ there\"", {"x", "say \"hi\" \\ there"}},
        SplitCase{"x \"two\\nlines\\tand a tab\"", {"x", "two\nlines\tand a tab"}},
        SplitCase{"x 'no \\n escapes'", {"x", "no \\n escapes"}},
        SplitCase{"pref set-user '{\"a\":[1,2],\"b\":\"c d\"}'",
                  {"pref", "set-user", "{\"a\":[1,2],\"b\":\"c d\"}"}},
        SplitCase{"x \"# not a comment\" '#' y", {"x", "# not a comment", "#", "y"}},
        SplitCase{"x \"\" ''", {"x", "", ""}}, SplitCase{"x ab\"c d\"'e'f", {"x", "abc def"}},
        SplitCase{"wait 1\r", {"wait", "1"}}));

struct BadCase {
    const char* line;
    // Only a part of the expected message; the test searches for it.
    const char* message;
};

class BadLineTest : public testing::TestWithParam<BadCase> {};

TEST_P(BadLineTest, IsRefusedWithTheReason) {
    std::vector<std::string> words;
    std::string error;
    EXPECT_FALSE(ScriptParser::SplitLine(GetParam().line, words, error));
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

// Columns count from 1 and point at the opening quote: "expect text a " is 14 characters long, so
// the quote is at column 15.
INSTANTIATE_TEST_SUITE_P(
    Lines, BadLineTest,
    testing::Values(BadCase{"expect text a 'open", "unterminated 'single quote' at column 15"},
                    BadCase{"expect text a \"open", "unterminated \"double quote\" at column 15"},
                    BadCase{"x \"ends in a backslash\\", "unterminated \"double quote\""},
                    BadCase{"x \"bad \\q escape\"", "unknown escape \\q"}));

TEST(ScriptParser, NumbersTheLinesThatHoldCommandsAndNamesTheBadLine) {
    Script script;
    ScriptParser::Error error;
    ASSERT_TRUE(
        ScriptParser::Parse("\xEF\xBB\xBF# demo\n\nwait 1\r\n  # note\nframes 3", script, error));
    ASSERT_EQ(script.lines.size(), 2u);
    EXPECT_EQ(script.lines[0].number, 3);
    EXPECT_EQ(script.lines[0].words, (std::vector<std::string>{"wait", "1"}));
    EXPECT_EQ(script.lines[1].number, 5);

    EXPECT_FALSE(ScriptParser::Parse("wait 1\nwait 2\necho 'oops\nwait 3\n", script, error));
    EXPECT_EQ(error.line, 3);
    // The length is passed because a plain C string would end at the null byte. The 12 bytes are
    // the 7 of the first line with its newline and the 5 of "wa\0it".
    EXPECT_FALSE(ScriptParser::Parse(std::string("wait 1\nwa\0it\n", 12), script, error));
    EXPECT_EQ(error.line, 2);
}

TEST(ScriptParser, ReadsAFileAndReportsOneThatCannotBeRead) {
    TempDir dir;
    Script script;
    ScriptParser::Error error;
    EXPECT_FALSE(ScriptParser::ParseFile(dir.Path() / "missing.chs", script, error));
    // No line is at fault when the file itself cannot be read, so the number is 0.
    EXPECT_EQ(error.line, 0);
    EXPECT_NE(error.message.find("missing.chs"), std::string::npos);
    EXPECT_FALSE(ScriptParser::ParseFile(dir.Path(), script, error));
    EXPECT_NE(error.message.find("folder"), std::string::npos);

    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // ParseFile opens it.
    std::ofstream(dir.Path() / "ok.chs") << "wait 1\n";
    ASSERT_TRUE(ScriptParser::ParseFile(dir.Path() / "ok.chs", script, error));
    ASSERT_EQ(script.lines.size(), 1u);
    EXPECT_EQ(script.name, (dir.Path() / "ok.chs").string());
}

}  // namespace
