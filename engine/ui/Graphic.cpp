/*
 * Finds a graphic's canvas by searching its parents anew on each call.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

Canvas* Graphic::canvas() const {
    return gameObject ? gameObject->GetComponentInParent<Canvas>() : nullptr;
}

}  // namespace engine
