#pragma once
// The layout of the goods that belong in the fridge, read from "putVegetableConfig.json" once, on first use,
// and kept for the run.
#include <string>
#include <vector>

#include "config/PutVegetableConfig.h"
#include "config/SingleTon.h"

class PutVegetableConfigManager : public SingleTon<PutVegetableConfigManager> {
public:
    static constexpr const char* kFileName = "putVegetableConfig.json";
    static constexpr const char* kRectKey = "targetRect";

    // Reads `fileName` (the game's file unless a test names another).
    explicit PutVegetableConfigManager(const std::string& fileName = kFileName);
    // The records in file order; empty when the file is missing or invalid. Read it, do not change it.
    const std::vector<PutVegetableConfig>& getAllToolConfig() const { return configs_; }
    // Appends the file's records to the list (run by the constructor).
    void parseFromFile();

private:
    std::string fileName_;
    std::vector<PutVegetableConfig> configs_;
};
