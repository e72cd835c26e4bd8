/*
 * Copies the frame settings into the engine's clock once, at start; later edits to targetFrameRate
 * are not picked up here.
 */
#include "game/shell/LitmitFps.h"

#include "engine/core/Engine.h"

void LitmitFps::Start() {
    engine().time().vSyncCount = 0;
    engine().time().targetFrameRate = targetFrameRate;
}
