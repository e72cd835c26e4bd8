/*
 * Drives the running game for tests of the result screen. Construction opens the game and steps it
 * to home; ShowResult then puts the picks in the shared user data and swaps the screens, and
 * FramesUntilActions steps the reveal along. Do runs script lines against the same world and
 * answers with an empty string on success, which Shown builds on.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/automation/ScriptParser.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/Text.h"
#include "game/content/AnimalAsset.h"
#include "game/data/DataManager.h"
#include "game/data/DataUser.h"
#include "game/flow/GameWorld.h"
#include "game/screens/creation/home/ScreenHome.h"
#include "game/screens/creation/result/ScreenResult.h"
#include "game/shell/UIManager.h"

// The real game, headless, opened up to the home screen, with short cuts to the result screen.
class ResultWorld {
public:
    explicit ResultWorld(const std::filesystem::path& dataDir) : world(dataDir) {
        world.Open();
        world.FramesUntilHome();
    }

    bool HomeShowing() { return world.HomeShowing(); }
    UIManager* ui() { return UIManager::Instance(); }
    DataUser* user() { return DataManager::Instance()->GetData<DataUser>(); }
    ScreenResult* result() { return ui()->GetScreen<ScreenResult>(); }
    AnimalItem* animal(int id) {
        // Iterates by reference, so the pointer leads into the loaded asset itself: a Rarity
        // written through it changes what later reveals add up.
        for (auto& a : DataManager::Instance()->GetAsset<AnimalAsset>()->dataList)
            if (int(a.AnimalId) == id) return &a;
        return nullptr;
    }
    void SetStep(int step) {
        user()->DataSave().TutorialStep = TutorialStepEnum(step);
        user()->SaveData();
    }
    int step() { return int(user()->DataSave().TutorialStep); }

    // Leaves home and shows the result of the picks, as the mixing screens hand over.
    ScreenResult* ShowResult(int first, int second, int third = -1) {
        user()->firstAnimal = AnimalNameEnum(first);
        user()->secondAnimal = AnimalNameEnum(second);
        user()->thirdAnimal = AnimalNameEnum(third);
        ui()->HideScreen<ScreenHome>();
        // Picks and mix type are set before the screen is shown, since the reveal starts from
        // them. Only a negative third means two animals: (12, 13) gives Mix2, while a third of 0
        // would give Mix3.
        result()->SetMixType(third < 0 ? MixType::Mix2 : MixType::Mix3);
        return ui()->ShowScreen<ScreenResult>();
    }
    // Frames until the action area shows (at most limit); the count stepped, or -1.
    int FramesUntilActions(int limit = 1200) {
        for (int i = 1; i <= limit; ++i) {
            // Steps before it looks, so an area already showing still returns 1. At 60 frames a
            // second, an area due at 8.8 s returns 528.
            world.Frames(1);
            if (result()->goShowLaterContent->activeInHierarchy()) return i;
        }
        return -1;
    }

    // One automation line (a command or "expect …"), without ending the run.
    std::string Do(const std::string& line) {
        engine::Script script;
        engine::ScriptParser::Error error;
        if (!engine::ScriptParser::Parse(line, script, error) || script.lines.size() != 1)
            return line + ": cannot parse";
        engine::ScriptArgs words = script.lines[0].words;
        if (!words.empty() && words[0] == "expect") {
            words.erase(words.begin());
            engine::CheckResult r = world.runner->Check(words);
            // The error comes first, so a check that could not be made is not reported as a wrong
            // value.
            if (!r.error.empty()) return line + ": " + r.error;
            return r.ok ? "" : line + ": got " + r.actual;
        }
        engine::CommandResult r = world.runner->Execute(words);
        return r.ok() ? "" : line + ": " + r.message;
    }
    // False also covers a line that fails to parse or a check that ends in an error.
    bool Shown(const std::string& cls) { return Do("expect shown " + cls).empty(); }
    bool Logged(const std::string& text) { return world.engine.log().Contains(text); }

    GameWorld world;
};
