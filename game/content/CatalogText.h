#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "game/content/AnimalNameEnum.h"

// The text rules the catalogue importers share: cells, trimming, numbers, animal names and
// picture matching.
class CatalogText {
public:
    // The whole text cut at every "," and every "\n" into one flat run of cells (no quoting).
    static std::vector<std::string> SplitCells(std::string_view text);
    // Data rows in a run of cells: whole groups of the column count, less the header group.
    static int RowCount(std::size_t cellCount, int columns);
    // The text cut at every character of separators (empty pieces kept).
    static std::vector<std::string> Split(std::string_view text, std::string_view separators);
    // White space, carriage returns included, removed at both ends.
    static std::string Trim(std::string_view text);
    static std::string ToUpper(std::string_view text);
    static std::string ToLower(std::string_view text);
    static std::string UnderscoresToSpaces(std::string_view text);
    static std::string RemoveQuotes(std::string_view text);
    // An integer with white space allowed around it; 0 when it cannot be read.
    static int ParseInt(std::string_view cell);
    // A decimal number with "." as separator, white space allowed around it; 0 when it cannot
    // be read or is not finite.
    static float ParseFloat(std::string_view cell);
    // The upper-cased piece read as a member name; None when no member has that name.
    static AnimalNameEnum ParseAnimal(std::string_view piece);
    // The first picture whose name holds every token in its upper- or lower-case form
    // (an empty token matches anything); empty when none does.
    static std::string GetSpriteByName(const std::vector<std::string>& tokens,
                                       const std::vector<std::string>& listSprite);
    // The text cut at "\n" only; line 0 is the header, line k belongs to data row k.
    static std::vector<std::string> SplitLines(std::string_view text);
    // Lines after the header that can serve a data row; a final line break starts no line.
    static int DataLineCount(std::string_view text);
};
