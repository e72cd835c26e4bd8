/*
 * Boots the audio service: registers a persistent Master, waits until an AudioManager exists,
 * initialises it and then sets isMasterReady.
 */
#include "game/shell/Master.h"

#include "game/base/ClassInstance.h"
#include "game/shell/AudioManager.h"

Master* Master::PersistentInstance() {
    return ClassInstance<Master>::Get();
}

void Master::Initiate() {
    MonoSingleton<Master>::Initiate();
    if (!PersistentInstance()) {
        ClassInstance<Master>::Set(this);
        engine().DontDestroyOnLoad(gameObject);
    } else if (PersistentInstance() != this) {
        engine().Destroy(this);
    }
    StartRoutine(I_Initiate());
}

engine::Routine Master::I_Initiate() {
    isMasterLoaded = false;
    isMasterReady = false;
    // The audio service may appear after this object, so the routine waits for it.
    co_await engine::WaitUntil([] { return AudioManager::Instance() != nullptr; });
    // Returns at once if the service's own Start got there first.
    AudioManager::Instance()->OnInit();
    isMasterReady = true;
}
