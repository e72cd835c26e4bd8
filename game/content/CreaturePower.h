#pragma once

// One row of the power table: the battle power of every creature with this star value.
struct CreaturePower {
    int Rarity = 0;  // the star value, not a RarityEnum
    int Power = 0;
};
