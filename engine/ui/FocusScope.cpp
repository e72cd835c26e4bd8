/*
 * Registers the scope with the focus navigator, by handle, on waking.
 */
#include "engine/ui/FocusScope.h"

#include "engine/core/Engine.h"
#include "engine/ui/FocusNavigator.h"

namespace engine {

void FocusScope::Awake() {
    engine().Get<FocusNavigator>().Register(GetHandleAs(this));
}

}  // namespace engine
