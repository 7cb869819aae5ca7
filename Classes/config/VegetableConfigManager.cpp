/*
 * Copies each parsed layout record into a VegetableConfig while the constructor runs, so a caller
 * of getInstance finds the list filled; another parseFromFile call would append duplicates.
 */
#include "config/VegetableConfigManager.h"

#include "config/LayoutFileParser.h"

VegetableConfigManager::VegetableConfigManager(const std::string& fileName) : fileName_(fileName) {
    parseFromFile();
}

void VegetableConfigManager::parseFromFile() {
    for (const LayoutRecord& r : LayoutFileParser::parseFile(fileName_, kRectKey)) {
        configs_.push_back(VegetableConfig{r.id, r.x, r.y, r.rect, r.stillName, r.handMovingName,
                                           r.selectEffect, r.moveEffect, r.workEffect, r.enableTouch});
    }
}
