#pragma once
#include "engine/ui/PointerEventData.h"

namespace engine {

// Implemented by a component that takes this pointer event; the event system calls every
// active and enabled implementer on the first object, from the hit upwards, that has one.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

}  // namespace engine
