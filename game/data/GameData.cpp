/*
 * Tells whether a record exists by its key alone, without reading its contents.
 */
#include "game/data/GameData.h"

#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"

bool GameData::HasData() {
    return engine::Engine::Current()->Get<engine::PlayerPrefs>().HasKey(GetName());
}

engine::Routine GameData::ProcessData() {
    co_await engine::NextFrame();
}
