/*
 * Indexes the authored sounds by type for quick lookup; an unknown type gives null.
 */
#include "game/shell/AudioAsset.h"

void AudioAsset::InitDic() {
    for (const auto& d : audioDataSet) dicClips.emplace(d.audioType, d.audioClip);
}

engine::AudioClipPtr AudioAsset::GetClip(AudioType type) const {
    auto it = dicClips.find(type);
    return it == dicClips.end() ? nullptr : it->second;
}
