#pragma once
// The layout of the goods of the market desk, read from "buyVegetableConfig.json" once, on first use, and
// kept for the run.
#include <string>
#include <vector>

#include "config/SingleTon.h"
#include "config/VegetableConfig.h"

class VegetableConfigManager : public SingleTon<VegetableConfigManager> {
public:
    static constexpr const char* kFileName = "buyVegetableConfig.json";
    static constexpr const char* kRectKey = "actionRect";

    // Reads `fileName` (the game's file unless a test names another).
    explicit VegetableConfigManager(const std::string& fileName = kFileName);
    // The records in file order; empty when the file is missing or invalid. Read it, do not change it.
    const std::vector<VegetableConfig>& getAllToolConfig() const { return configs_; }
    // Appends the file's records to the list (run by the constructor).
    void parseFromFile();

private:
    std::string fileName_;
    std::vector<VegetableConfig> configs_;
};
