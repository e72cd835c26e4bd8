#pragma once
#include "engine/core/Component.h"
#include "game/data/IGameData.h"

// Base of the persistent data objects: stored in the preference store under GetName().
class GameData : public engine::Component, public IGameData {
public:
    void Initiate() override {}
    void NewData() override {}
    void UpdateData() override {}
    void Delete() override {}
    engine::SaveResult SaveData() override { return {true, {}, {}}; }
    void LoadData() override {}
    bool HasData() override;
    bool HasUpdateData() override { return false; }
    engine::Routine ProcessData() override;
    std::string GetName() override { return ClassName(); }
};
