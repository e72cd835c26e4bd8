/*
 * Low-level text handling for the catalogue importers: cutting text into cells or lines, cleaning
 * the pieces and turning them into numbers, animals or picture names. The functions keep no state
 * and report no errors; unreadable input becomes 0, None or an empty string, so a caller that must
 * tell a bad cell from a real zero has to look at the text itself.
 */
#include "game/content/CatalogText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

#include "engine/core/FloatChars.h"

namespace {

// The carriage return matters because lines are cut at "\n" only, which leaves it at the end of
// lines from Windows files.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view TrimView(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// from_chars takes no leading "+"; a single one is allowed before the digits.
std::string_view SkipPlus(std::string_view text) {
    // For "+-5" or "++5" the plus is kept, so parsing fails instead of reading a number with two
    // signs.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+')
        text.remove_prefix(1);
    return text;
}

}  // namespace

std::vector<std::string> CatalogText::SplitCells(std::string_view text) {
    return Split(text, ",\n");
}

int CatalogText::RowCount(std::size_t cellCount, int columns) {
    if (columns <= 0) return 0;
    // Integer division drops an incomplete last group: 13 cells in 4 columns are 3 groups, so 2
    // data rows after the header.
    const auto groups = static_cast<long long>(cellCount / static_cast<std::size_t>(columns));
    return groups > 1 ? static_cast<int>(groups - 1) : 0;
}

std::vector<std::string> CatalogText::Split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (separators.find(text[i]) != std::string_view::npos) {
            pieces.emplace_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    // The rest after the last separator is added even when empty, so the result has at least one
    // piece and "a,b," gives "a", "b" and "".
    pieces.emplace_back(text.substr(start));
    return pieces;
}

std::string CatalogText::Trim(std::string_view text) {
    return std::string(TrimView(text));
}

// Changes only the ASCII letters a to z; other bytes, such as those of UTF-8 characters, pass
// through.
std::string CatalogText::ToUpper(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::string CatalogText::ToLower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string CatalogText::UnderscoresToSpaces(std::string_view text) {
    std::string out(text);
    std::replace(out.begin(), out.end(), '_', ' ');
    return out;
}

std::string CatalogText::RemoveQuotes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != '"') out.push_back(c);
    return out;
}

int CatalogText::ParseInt(std::string_view cell) {
    const std::string_view text = SkipPlus(TrimView(cell));
    int value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole cell must be used up: "12x" stops at the x and gives 0, as does a value that
    // overflows int.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return 0;
    return value;
}

float CatalogText::ParseFloat(std::string_view cell) {
    const std::string_view text = SkipPlus(TrimView(cell));
    float value = 0.0f;
    const auto result = engine::FloatFromChars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return 0.0f;
    return std::isfinite(value) ? value : 0.0f;
}

AnimalNameEnum CatalogText::ParseAnimal(std::string_view piece) {
    return AnimalNameFromString(ToUpper(piece)).value_or(AnimalNameEnum::None);
}

std::string CatalogText::GetSpriteByName(const std::vector<std::string>& tokens,
                                         const std::vector<std::string>& listSprite) {
    for (const auto& name : listSprite) {
        // Matching is by substring and tries two forms only: the token "Cat" is found in "CAT_DOG"
        // and "cattle" but not in "Cat_Dog". With no tokens at all, the first picture matches.
        const bool all = std::all_of(tokens.begin(), tokens.end(), [&](const std::string& t) {
            return name.find(ToUpper(t)) != std::string::npos ||
                   name.find(ToLower(t)) != std::string::npos;
        });
        if (all) return name;
    }
    return {};
}

std::vector<std::string> CatalogText::SplitLines(std::string_view text) {
    return Split(text, "\n");
}

int CatalogText::DataLineCount(std::string_view text) {
    if (text.empty()) return 0;
    // For "h\na\nb\n" there are 3 breaks, so 4 lines, less the empty one after the final break and
    // the header: 2. Blank lines in between count, because line k must stay with row k.
    auto lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    if (text.back() == '\n') --lines;
    return std::max(0, lines - 1);
}
