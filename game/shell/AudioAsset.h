#pragma once
#include <map>
#include <vector>

#include "game/base/GameAsset.h"
#include "game/shell/AudioData.h"

// The authored map from sound names to clips.
class AudioAsset : public GameAsset {
public:
    std::vector<AudioData> audioDataSet;
    std::map<AudioType, engine::AudioClipPtr> dicClips;

    std::string GetClassName() const override { return "AudioAsset"; }
    // The first entry of a type wins; later ones are skipped.
    void InitDic();
    engine::AudioClipPtr GetClip(AudioType type) const;
};
