#pragma once

#include <optional>
#include <string>
#include <vector>

#include "AudioBuffer.h"

namespace soundgen {

// One sound name of the game and its value in the game's sound enumeration.
struct SoundName {
    int value;
    const char* name;
    bool music;
};

// The recipe of every game sound: effects here, the two music loops through MusicComposer.
class SoundBank {
public:
    // Every sound name, in value order.
    static const std::vector<SoundName>& Names();

    // The rendered sound, or nothing for an unknown name.
    static std::optional<AudioBuffer> Make(const std::string& name);
};

}  // namespace soundgen
