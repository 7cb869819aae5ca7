#pragma once
// The records of one layout file, read once, on first use, and kept for the run. `Layout` names the file
// and the key its rectangle is read from (static kFileName and kRectKey); each layout file has its own
// manager type, and so its own instance through SingleTon.
#include <string>
#include <vector>

#include "config/LayoutFileParser.h"
#include "config/LayoutRecord.h"
#include "config/SingleTon.h"

template <class Layout>
class LayoutConfigManager : public SingleTon<LayoutConfigManager<Layout>> {
public:
    static constexpr const char* kFileName = Layout::kFileName;
    static constexpr const char* kRectKey = Layout::kRectKey;

    // Reads `fileName` (the game's file unless a test names another).
    explicit LayoutConfigManager(const std::string& fileName = kFileName) : fileName_(fileName) {
        parseFromFile();
    }
    // The records in file order; empty when the file is missing or invalid. Read it, do not change it.
    const std::vector<LayoutRecord>& getAllToolConfig() const { return configs_; }
    // Appends the file's records to the list (run by the constructor).
    void parseFromFile() {
        for (LayoutRecord& record : LayoutFileParser::parseFile(fileName_, kRectKey))
            configs_.push_back(std::move(record));
    }

private:
    std::string fileName_;
    std::vector<LayoutRecord> configs_;
};
