/*
 * Turns a creature's animals into a whole star value, and that value into a rarity class and
 * label. RaritySum adds the rarities, StarValue rounds the sum, and GetRarity and Label work on
 * the rounded number.
 */
#include "game/content/CreatureRarity.h"

#include <cmath>

#include "game/content/AnimalAsset.h"
#include "game/content/Mix2AnimalItem.h"

namespace {
// Far beyond any authored star value and well inside int.
constexpr double kStarLimit = 1.0e6;
}  // namespace

float CreatureRarity::RaritySum(const std::vector<AnimalNameEnum>& animalIds, MixType type,
                                const AnimalAsset& animals) {
    float sum = 0.0f;
    // An animal listed twice is counted twice.
    for (AnimalNameEnum id : animalIds)
        if (const AnimalItem* animal = animals.GetData(id)) sum += animal->Rarity;
    if (type == MixType::Mix3) sum -= 5.0f;
    return sum;
}

int CreatureRarity::StarValue(float raritySum) {
    double value = raritySum;
    // A broken rarity (NaN or huge) must not turn into an undefined integer conversion.
    if (std::isnan(value)) return 0;
    // Infinities are caught here too, so the final cast stays within int.
    if (value > kStarLimit) value = kStarLimit;
    if (value < -kStarLimit) value = -kStarLimit;
    // Rounding down keeps the fraction from 0 up to 1 for negative sums as well: -1.25 gives -2
    // and 0.75, so it rounds to -1.
    const double lower = std::floor(value);
    const double fraction = value - lower;
    double rounded = lower;
    if (fraction > 0.5) {
        rounded = lower + 1.0;
    } else if (fraction == 0.5) {
        // On an exact half the even neighbour wins: -1.5 has lower -2, which is even and stays.
        rounded = std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
    }
    return static_cast<int>(rounded);
}

int CreatureRarity::StarValueOf(const Mix2AnimalItem& creature, MixType type,
                                const AnimalAsset& animals) {
    return StarValue(RaritySum(creature.AnimalIds, type, animals));
}

RarityEnum CreatureRarity::GetRarity(int starValue) {
    // The thresholds are tested from the top down, so the order matters.
    if (starValue >= 10) return RarityEnum::Legendary;
    if (starValue >= 8) return RarityEnum::Epic;
    if (starValue >= 6) return RarityEnum::Very_Rare;
    if (starValue >= 4) return RarityEnum::Rare;
    return RarityEnum::Common;
}

std::string CreatureRarity::Label(int starValue) {
    if (starValue <= 0) return "";
    return RarityEnumLabel(GetRarity(starValue)) + " " + std::to_string(starValue);
}
