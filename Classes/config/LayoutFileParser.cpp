/*
 * Turns layout text into records with two nested loops, over groups and over their elements, while
 * readMember sends each key to a reader that checks the value's type. Broken JSON or a lone value
 * as root gives an empty list, whereas a wrong type inside a record costs only that field.
 * parseFile just fetches the bytes and hands them to parseText.
 */
#include "config/LayoutFileParser.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "shell/NodeHelper.h"

namespace {

using Json = nlohmann::ordered_json;

// Values of another type than a key expects leave the field at its default; numbers out of a field's
// range are clamped (never undefined narrowing, whatever the file holds).
void readString(const Json& value, std::string& field) {
    if (value.is_string()) field = value.get_ref<const Json::string_t&>();
}

void readFloat(const Json& value, float& field) {
    if (!value.is_number()) return;
    // Clamped while still a double: 1e300 becomes FLT_MAX.
    field = static_cast<float>(
        std::clamp(value.get<double>(), -static_cast<double>(FLT_MAX), static_cast<double>(FLT_MAX)));
}

void readInt(const Json& value, int& field) {
    // The library counts unsigned numbers as integers too, so they are taken first; read as
    // int64_t, the largest would turn negative. Here 3000000000 becomes 2147483647.
    if (value.is_number_integer() && value.is_number_unsigned()) {
        field = static_cast<int>(std::min<uint64_t>(value.get<uint64_t>(), INT_MAX));
    } else if (value.is_number_integer()) {
        field = static_cast<int>(std::clamp<int64_t>(value.get<int64_t>(), INT_MIN, INT_MAX));
    } else if (value.is_number_float()) {
        // The cast drops the fraction, so 2.9 gives 2 and -2.9 gives -2.
        field = static_cast<int>(
            std::clamp(value.get<double>(), static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
    }
}

void readBool(const Json& value, bool& field) {
    if (value.is_boolean()) field = value.get<bool>();
}

// Stores one member of a record; keys are compared case-sensitively, unknown keys are skipped.
void readMember(const std::string& key, const Json& value, const char* rectKey, LayoutRecord& record) {
    if (key == "stillName") {
        readString(value, record.stillName);
    } else if (key == "handMovingName") {
        readString(value, record.handMovingName);
    } else if (key == "x") {
        readFloat(value, record.x);
    } else if (key == "y") {
        readFloat(value, record.y);
    } else if (key == rectKey) {
        // A rectangle is one string with its numbers parted by spaces; a value of another type
        // leaves the default.
        if (value.is_string())
            record.rect = NodeHelper::stringToRect(value.get_ref<const Json::string_t&>(), " ");
    } else if (key == "id") {
        readInt(value, record.id);
    } else if (key == "enableTouch") {
        readBool(value, record.enableTouch);
    } else if (key == "selectEffect") {
        readString(value, record.selectEffect);
    } else if (key == "moveEffect") {
        readString(value, record.moveEffect);
    } else if (key == "workEffect") {
        readString(value, record.workEffect);
    }
}

}  // namespace

std::vector<LayoutRecord> LayoutFileParser::parseText(std::string_view text, const char* rectKey) {
    // Without a NUL, find gives npos and the minimum keeps the whole text.
    text = text.substr(0, std::min(text.find('\0'), text.size()));
    const Json root = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) {
        HW_LOGW("jsonData is invalid!!!");
        return {};
    }
    if (!root.is_object() && !root.is_array()) {
        HW_LOGW("mainNode is invalid!!!");
        return {};
    }
    std::vector<LayoutRecord> records;
    // Iterating an object yields its values, so group names drop out; ordered_json keeps them in
    // document order, where the plain json type would sort by key.
    for (const Json& group : root) {
        if (!group.is_object() && !group.is_array()) continue;  // a lone value holds no records
        for (const Json& element : group) {
            LayoutRecord record;
            // An element that is no object still adds a record of defaults: [[5, {"id": 2}]] gives
            // two records, with ids 0 and 2.
            if (element.is_object()) {
                for (const auto& member : element.items())
                    readMember(member.key(), member.value(), rectKey, record);
            }
            records.push_back(record);
        }
    }
    return records;
}

std::vector<LayoutRecord> LayoutFileParser::parseFile(const std::string& fileName, const char* rectKey) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    if (!files->isFileExist(fileName)) return {};
    const std::vector<uint8_t> data = files->getDataFromFile(fileName, kMaxFileBytes);
    if (data.empty()) return {};
    return parseText(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()), rectKey);
}
