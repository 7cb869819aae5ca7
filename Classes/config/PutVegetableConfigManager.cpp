/*
 * Copies the parser's general records into the fridge's own type as the manager is built.
 */
#include "config/PutVegetableConfigManager.h"

#include "config/LayoutFileParser.h"

PutVegetableConfigManager::PutVegetableConfigManager(const std::string& fileName) : fileName_(fileName) {
    parseFromFile();
}

void PutVegetableConfigManager::parseFromFile() {
    for (const LayoutRecord& r : LayoutFileParser::parseFile(fileName_, kRectKey)) {
        // Filled by position, so the order must match the struct's fields; swapped strings would
        // still compile.
        configs_.push_back(PutVegetableConfig{r.id, r.x, r.y, r.rect, r.stillName, r.handMovingName,
                                              r.selectEffect, r.moveEffect, r.workEffect, r.enableTouch});
    }
}
