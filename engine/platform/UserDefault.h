#pragma once
// The settings store: a few keys in one small file, "settings" in FileUtils' writable directory.
// Written atomically (temporary file in the same directory, flush, fsync, rename) on flush(), unless the
// file already holds the same settings. A missing, unreadable or corrupt file (or something other than
// a file in its place) means defaults and one log line; so does a value not of the type asked for, for
// that key; an unwritable one keeps the settings in memory for the run (one log line).
// The file: one "key=value" a line. In keys and values a backslash, '=', newline and carriage return are
// written as \\, \=, \n and \r (a backslash before the character). Booleans are "true" / "false",
// integers decimal.
#include <map>
#include <optional>
#include <set>
#include <string>

namespace engine {

class UserDefault {
public:
    static UserDefault* getInstance();
    bool getBoolForKey(const std::string& key, bool defaultValue);
    void setBoolForKey(const std::string& key, bool value);
    int getIntegerForKey(const std::string& key, int defaultValue);
    void setIntegerForKey(const std::string& key, int value);
    std::string getStringForKey(const std::string& key, const std::string& defaultValue);
    void setStringForKey(const std::string& key, const std::string& value);
    // Writes the file now (setters call it too). Returns false when it could not be written.
    bool flush();
    // Forgets what was read so the next access reads the file again (tests).
    void reload();
    // The settings file's path.
    std::string getFilePath() const;
    // The file's text to its values: false when any line is not a well-formed "key=value"; and back.
    static bool parseText(const std::string& text, std::map<std::string, std::string>& values);
    static std::string formatText(const std::map<std::string, std::string>& values);

private:
    UserDefault() = default;
    void ensureLoaded();
    void set(const std::string& key, const std::string& value);
    // One log line per key whose value is not of the type asked for (per load).
    void notUnderstood(const std::string& key);
    bool loaded_ = false;
    bool writeFailureLogged_ = false;
    std::map<std::string, std::string> values_;
    std::optional<std::string> onDisk_;  // the file's text, when known to be the file's
    std::set<std::string> notUnderstoodLogged_;
};

}  // namespace engine
