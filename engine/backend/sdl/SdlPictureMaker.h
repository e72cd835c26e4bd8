#pragma once
#include "engine/backend/sdl/SdlOptions.h"

namespace engine {

class Engine;

// Lets the engine draw pictures of its own (PictureMaker) with SDL's software renderer, in
// memory, whatever the window does; each picture gets a fresh renderer that goes when it is
// done, so a share card costs nothing while none is drawn.
void InstallSdlPictureMaker(Engine& engine, const SdlOptions& options);

}  // namespace engine
