/*
 * Keeps the description and skill lines of one creature table, which Load must fill before
 * InfoForRow can use a row number directly as a line index.
 */
#include "game/content/CreatureTexts.h"

#include "game/content/CatalogText.h"

bool CreatureTexts::Load(std::string_view description, std::string_view skill, int rows,
                         std::string& error) {
    // Clearing first means a failed load leaves no lines from an earlier table.
    description_.clear();
    skill_.clear();
    const int descriptionLines = CatalogText::DataLineCount(description);
    const int skillLines = CatalogText::DataLineCount(skill);
    if (descriptionLines < rows || skillLines < rows) {
        // When both texts are short, only the description is reported.
        const bool descriptionShort = descriptionLines < rows;
        error = std::string(descriptionShort ? "description" : "skill") + " text has " +
                std::to_string(descriptionShort ? descriptionLines : skillLines) + " lines for " +
                std::to_string(rows) + " rows";
        return false;
    }
    description_ = CatalogText::SplitLines(description);
    skill_ = CatalogText::SplitLines(skill);
    return true;
}

CreatureInfo CreatureTexts::InfoForRow(int row) const {
    // A negative row wraps to a huge index, fails both bounds checks and yields empty texts.
    const auto at = static_cast<std::size_t>(row);
    CreatureInfo info;
    if (at < description_.size()) info.Description = CatalogText::RemoveQuotes(description_[at]);
    if (at < skill_.size()) info.Skill = CatalogText::RemoveQuotes(skill_[at]);
    return info;
}
