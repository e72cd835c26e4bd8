#pragma once
#include "engine/audio/AudioClip.h"
#include "game/shell/AudioType.h"

// One authored sound: its name and its clip.
struct AudioData {
    AudioType audioType = AudioType::BG_MUSIC;
    engine::AudioClipPtr audioClip;
};
