/*
 * Drives a mixing screen through its grid cells, on top of the running game that CreationFlow
 * starts. A derived fixture has to set screen after Start, because the cell helpers read the grid
 * through it.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/services/simulated/SimulatedAdUnit.h"
#include "game/content/AnimalItem.h"
#include "game/screens/creation/CreationFlow.h"
#include "game/screens/creation/pick/AnimalUIItem.h"

// A mixing screen's grid and objects as the player sees them.
template <class Screen>
class AnimalPickFlow : public CreationFlow {
protected:
    using A = AnimalNameEnum;

    // Hidden cells keep their animal, so the active check decides whether a cell counts; nullptr
    // means the animal is not on show.
    AnimalUIItem* CellOf(A animal) {
        for (AnimalUIItem* c : screen->animalUIItemList)
            if (c->Item() && c->Item()->AnimalId == animal && c->gameObject->activeSelf()) return c;
        return nullptr;
    }
    std::vector<A> ShownAnimals() {
        std::vector<A> out;
        for (AnimalUIItem* c : screen->animalUIItemList)
            if (c->gameObject->activeSelf()) out.push_back(c->Item()->AnimalId);
        return out;
    }
    bool Active(const std::string& path) {
        engine::GameObject* g = Find(path);
        return g && g->activeInHierarchy();
    }
    // The retry of a failed load backs off up to 64 s.
    void WaitUntilReady(engine::SimulatedAdUnit& unit) {
        // 70 * 60 frames are 70 s at 60 frames a second, just past the longest back-off.
        for (int i = 0; i < 70 * 60 && !unit.IsReady(); ++i) Frames(1);
        ASSERT_TRUE(unit.IsReady());
    }

    Screen* screen = nullptr;
};
