#pragma once
// The settings store: a few keys in one small file, "settings" in FileUtils' writable directory.
// Written atomically (temporary file in the same directory, flush, fsync, rename) on flush(). A missing,
// unreadable or corrupt file means defaults and one log line; an unwritable one keeps the settings in
// memory for the run (one log line).
// The file: one "key=value" a line. In keys and values a backslash, '=', newline and carriage return are
// written as \\, \=, \n and \r (a backslash before the character). Booleans are "true" / "false",
// integers decimal.
#include <map>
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

private:
    UserDefault() = default;
    void ensureLoaded();
    void set(const std::string& key, const std::string& value);
    bool loaded_ = false;
    bool writeFailureLogged_ = false;
    std::map<std::string, std::string> values_;
};

}  // namespace engine
