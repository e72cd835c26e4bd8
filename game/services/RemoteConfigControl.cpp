#include "game/services/RemoteConfigControl.h"

#include "game/shell/ClassInstance.h"

RemoteConfigControl* RemoteConfigControl::instance() { return ClassInstance<RemoteConfigControl>::Get(); }

// A second one simply takes over the reference.
void RemoteConfigControl::Awake() { ClassInstance<RemoteConfigControl>::Set(this); }
