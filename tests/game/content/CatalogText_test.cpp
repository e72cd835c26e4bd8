/*
 * Runs the catalogue text helpers on tables of literal input and expected output, from picture
 * search through cell splitting and number parsing to line counting. The helpers are called
 * directly, with no files and no shared state, so each row of a table stands on its own. Unusable
 * input gives an empty string or zero and not an error.
 */
#include "game/content/CatalogText.h"

#include <gtest/gtest.h>

namespace {

TEST(CatalogText, PictureMatchingTakesUpperOrLowerFormOfEveryToken) {
    // For DOG and CAT, "Dog_Cat" fails as it has neither "DOG" nor "dog", "hotdog_icon" has no
    // cat, and "dog_CAT_icon" is reached before "dog_cat_icon".
    const std::vector<std::string> pictures = {"Dog_Cat", "hotdog_icon", "dog_CAT_icon",
                                               "dog_cat_icon"};
    const struct {
        std::vector<std::string> tokens;
        const char* expected;
    } cases[] = {
        {{"DOG", "CAT"}, "dog_CAT_icon"},  // each token in either form, first in list wins
        {{"Dog", "Cat"}, "dog_CAT_icon"},  // the token's own mixed case is never tried
        {{"dog"}, "hotdog_icon"},          // a plain substring test
        {{""}, "Dog_Cat"},                 // an empty token matches any name
        {{}, "Dog_Cat"},
        {{"DOG", "FROG"}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CatalogText::GetSpriteByName(c.tokens, pictures), c.expected);
    EXPECT_EQ(CatalogText::GetSpriteByName({"DOG"}, {}), "");
}

TEST(CatalogText, CellsAndRows) {
    // A line break separates cells just as a comma does, and a comma at the end leaves an empty
    // last cell.
    EXPECT_EQ(CatalogText::SplitCells("a,b\nc,"), (std::vector<std::string>{"a", "b", "c", ""}));
    // The header row is not counted and an incomplete row is dropped: 7 cells in 3 columns are two
    // full rows, less the header 1.
    const struct {
        std::size_t cells;
        int columns, rows;
    } cases[] = {{0, 3, 0}, {1, 3, 0}, {3, 3, 0}, {7, 3, 1}, {9, 3, 2}, {10, 3, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(CatalogText::RowCount(c.cells, c.columns), c.rows) << c.cells;
}

// The whole cell has to be a number of the type asked for: "1.5" is 0 as an int, not 1.
// 99999999999 is too large for an int but fits a float, and 1e40 fits neither.
TEST(CatalogText, NumbersDefaultToZero) {
    const struct {
        const char* cell;
        int integer;
        float decimal;
    } cases[] = {
        {" 12\r", 12, 12.0f}, {"-3", -3, -3.0f}, {"+4", 4, 4.0f},   {"1.5", 0, 1.5f},
        {"1,5", 0, 0.0f},     {"", 0, 0.0f},     {"x", 0, 0.0f},    {"99999999999", 0, 1e11f},
        {"nan", 0, 0.0f},     {"inf", 0, 0.0f},  {"1e40", 0, 0.0f}, {"2 3", 0, 0.0f},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CatalogText::ParseInt(c.cell), c.integer) << c.cell;
        EXPECT_EQ(CatalogText::ParseFloat(c.cell), c.decimal) << c.cell;
    }
}

// Only one final break is ignored, so the blank line in "H\na\n\n" counts and gives 2. The header
// H never does.
TEST(CatalogText, DataLinesIgnoreAFinalLineBreak) {
    const struct {
        const char* text;
        int lines;
    } cases[] = {{"", 0},       {"H", 0},        {"H\n", 0},       {"H\na", 1},
                 {"H\na\n", 1}, {"H\na\n\n", 2}, {"H\r\na\r\n", 1}};
    for (const auto& c : cases) EXPECT_EQ(CatalogText::DataLineCount(c.text), c.lines) << c.text;
}

}  // namespace
