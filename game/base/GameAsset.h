#pragma once
#include <string>

// Base of every authored data asset (catalogues, power table). Assets are found by their exact
// class through DataManager::GetAsset<T>(), so each derived class reports its own class name.
class GameAsset {
public:
    virtual ~GameAsset() = default;
    virtual std::string GetClassName() const = 0;
};
