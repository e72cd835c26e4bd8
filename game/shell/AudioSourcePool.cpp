/*
 * Builds a new pooled source as a child of the owner, with the template's clip and playback
 * settings; without an owner it makes none.
 */
#include "game/shell/AudioSourcePool.h"

engine::AudioSource* AudioSourcePool::MakeCopy() {
    if (!owner_) return nullptr;
    engine::GameObject* go = owner_->CreateChild("AudioSource#" + std::to_string(created_));
    auto* s = go->AddComponent<engine::AudioSource>();
    if (const engine::AudioSource* t = templ()) {
        s->clip = t->clip;
        s->loop = t->loop;
        s->volume = t->volume;
        s->mute = t->mute;
        s->pitch = t->pitch;
    }
    ++created_;
    return s;
}
