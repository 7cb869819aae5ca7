#pragma once
// Files: the resources root and its search paths, whole-file reads, existence tests, the writable directory.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class FileUtils {
public:
    // The process-wide instance (created on first use).
    static FileUtils* getInstance();

    // The resources root: an absolute directory; relative names are looked up below it.
    // Default: $HOUSEWORK_DATA_DIR if set, else "Resources" beside the executable, else the installed
    // copy in <prefix>/share/housework/Resources when the executable is <prefix>/bin/housework.
    void setResourceRoot(const std::string& directory);
    const std::string& getResourceRoot() const { return root_; }

    // Extra directories searched before the root (tests use small fixture trees). Relative to nothing:
    // absolute.
    void setSearchPaths(const std::vector<std::string>& directories);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

    // Absolute path of a relative resource name (first search path that has it, else the root's path
    // whether or not it exists). An absolute path is returned unchanged. Names that climb out of the
    // root ("..") are refused and give an empty string.
    std::string fullPathForFilename(const std::string& name) const;
    // True when the relative name (or absolute path) names an existing regular file.
    bool isFileExist(const std::string& name) const;
    // The whole file, or an empty vector (and one log line) when it is missing or unreadable.
    // Files larger than maxBytes are refused the same way.
    std::vector<uint8_t> getDataFromFile(const std::string& name, size_t maxBytes = 64u << 20) const;
    // What reading a whole file found (nothing logged): the reads above, and the picture reader's.
    enum class ReadStatus { Ok, Missing, TooLarge, ReadFailed };
    // The whole file at the absolute `path` into `out`: one open, one size query and the read (a scene
    // reads dozens of pictures, and each look-up by name costs a system call). Missing also for what is
    // not a regular file; TooLarge above `maxBytes`.
    static ReadStatus readWholeFile(const std::string& path, size_t maxBytes, std::vector<uint8_t>& out);
    std::string getStringFromFile(const std::string& name, size_t maxBytes = 64u << 20) const;

    // Directory for the settings store, with a trailing slash: $XDG_CONFIG_HOME/housework/, else
    // ~/.config/housework/ (created on demand). setWritablePath overrides it (tests use a temporary
    // directory).
    std::string getWritablePath() const;
    void setWritablePath(const std::string& directory);

private:
    FileUtils();
    std::string root_;
    std::vector<std::string> searchPaths_;
    std::string writableOverride_;
};

}  // namespace engine
