#pragma once
#include "engine/core/Component.h"

namespace engine {

// Put on a canvas object to switch pointer input for that canvas (and the canvases inside it
// that have no receiver of their own) on and off by enabling or disabling it. A canvas without
// one takes input as its parent does.
class GraphicRaycaster : public Component {};

}  // namespace engine
