/*
 * Numbers the first-run steps from 0 to 6 in order of progress.
 */
#pragma once

// First-run progress.
enum class TutorialStepEnum : int {
    isNotDoneAnyTutorial = 0,
    isDone1CreateTutorial = 1,
    isDone2SaveTutorial = 2,
    isDone3CreateMoreTutorial = 3,
    isDone4BattleTutorial = 4,
    isDone5UnlockModeMix3 = 5,
    isDoneAll = 6,
};
