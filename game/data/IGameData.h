#pragma once
#include <string>

#include "engine/core/Routine.h"
#include "engine/prefs/Prefs.h"

// The contract of a persistent data object.
class IGameData {
public:
    virtual ~IGameData() = default;
    virtual void Initiate() = 0;
    virtual void NewData() = 0;
    virtual void UpdateData() = 0;
    virtual void Delete() = 0;
    // Writes the object to the store; says whether it reached the disk.
    virtual engine::SaveResult SaveData() = 0;
    virtual void LoadData() = 0;
    virtual bool HasData() = 0;
    virtual bool HasUpdateData() = 0;
    virtual engine::Routine ProcessData() = 0;
    virtual std::string GetName() = 0;
};
