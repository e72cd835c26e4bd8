#pragma once
#include "engine/core/Routine.h"
#include "game/base/MonoSingleton.h"

// The boot object: brings the audio service up and then reports ready.
class Master : public MonoSingleton<Master> {
public:
    bool isMasterLoaded = false;
    bool isMasterReady = false;

    // The persistent Master, kept apart from the base's registration.
    static Master* PersistentInstance();

    void Initiate() override;
    engine::Routine I_Initiate();
};
