/*
 * Sets the two objects to opposite states; either may be null.
 */
#include "game/shell/ToggleController.h"

#include "engine/core/GameObject.h"

void ToggleController::ChangeState(bool isOn) {
    if (goOn) goOn->SetActive(isOn);
    if (goOff) goOff->SetActive(!isOn);
}
