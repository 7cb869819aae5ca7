#pragma once
// The game's two layout files and their managers: one record type and one manager template serve both.
#include "config/LayoutConfigManager.h"

// The goods of the market desk.
struct BuyVegetableLayout {
    static constexpr const char* kFileName = "buyVegetableConfig.json";
    static constexpr const char* kRectKey = "actionRect";
};
using VegetableConfig = LayoutRecord;
using VegetableConfigManager = LayoutConfigManager<BuyVegetableLayout>;

// The goods that belong in the fridge; the rectangle is a good's drop area.
struct PutVegetableLayout {
    static constexpr const char* kFileName = "putVegetableConfig.json";
    static constexpr const char* kRectKey = "targetRect";
};
using PutVegetableConfig = LayoutRecord;
using PutVegetableConfigManager = LayoutConfigManager<PutVegetableLayout>;
