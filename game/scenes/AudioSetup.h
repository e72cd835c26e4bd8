#pragma once
#include <filesystem>

namespace engine {
class GameObject;
}

// Puts the audio service on the object with its template source, music source and the clip
// of every sound name: the generated sound file when there is one, else a short tone.
void BuildAudioManager(engine::GameObject* object, const std::filesystem::path& soundDir);
