#include "engine/platform/FileUtils.h"

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/base/Log.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

std::string executableDirectory() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return fs::current_path(ec).string();
    return exe.parent_path().string();
}

bool climbsOut(const std::string& name) {
    for (const auto& part : fs::path(name)) {
        if (part == "..") return true;
    }
    return false;
}

std::string withSlash(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

// A folder named relative to where the program started, made absolute: a resolved path must resolve to
// itself, since loaders hand resolved paths on to code that resolves them again.
std::string absoluteFolder(const std::string& dir) {
    if (dir.empty()) return dir;
    std::error_code ec;
    const fs::path absolute = fs::absolute(dir, ec);
    return withSlash(ec ? dir : absolute.lexically_normal().string());
}

}  // namespace

FileUtils* FileUtils::getInstance() {
    static FileUtils instance;
    return &instance;
}

FileUtils::FileUtils() {
    if (const char* env = std::getenv("HOUSEWORK_DATA_DIR"); env && *env) {
        root_ = absoluteFolder(env);
        return;
    }
    // Beside the program (the build tree), else where an installation puts it (prefix/share/housework).
    const std::string exe = executableDirectory();
    std::error_code ec;
    const std::string installed = exe + "/../share/housework/Resources";
    root_ = withSlash(!fs::is_directory(exe + "/Resources", ec) && fs::is_directory(installed, ec)
                          ? fs::weakly_canonical(installed, ec).string()
                          : exe + "/Resources");
}

void FileUtils::setResourceRoot(const std::string& directory) {
    root_ = absoluteFolder(directory);
}

void FileUtils::setSearchPaths(const std::vector<std::string>& directories) {
    searchPaths_.clear();
    for (const auto& d : directories) searchPaths_.push_back(absoluteFolder(d));
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return {};
    if (name.front() == '/') return name;
    if (climbsOut(name)) return {};
    std::error_code ec;
    for (const auto& dir : searchPaths_) {
        std::string candidate = dir + name;
        if (fs::is_regular_file(candidate, ec)) return candidate;
    }
    return root_ + name;
}

bool FileUtils::isFileExist(const std::string& name) const {
    std::string path = fullPathForFilename(name);
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& name, size_t maxBytes) const {
    std::string path = fullPathForFilename(name);
    std::error_code ec;
    if (path.empty() || !fs::is_regular_file(path, ec)) {
        HW_LOGW("file not found: %s", name.c_str());
        return {};
    }
    auto size = fs::file_size(path, ec);
    if (ec || size > maxBytes) {
        HW_LOGW("file too large or unreadable: %s", name.c_str());
        return {};
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> data(static_cast<size_t>(size));
    if (size > 0 && !in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(size))) {
        HW_LOGW("could not read file: %s", name.c_str());
        return {};
    }
    return data;
}

std::string FileUtils::getStringFromFile(const std::string& name, size_t maxBytes) const {
    auto data = getDataFromFile(name, maxBytes);
    return std::string(data.begin(), data.end());
}

std::string FileUtils::getWritablePath() const {
    std::string dir;
    if (!writableOverride_.empty()) {
        dir = writableOverride_;
    } else if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) {
        dir = withSlash(xdg) + "housework/";
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        dir = withSlash(home) + ".config/housework/";
    } else {
        dir = "/tmp/housework/";
    }
    std::error_code ec;
    fs::create_directories(dir, ec);
    return withSlash(dir);
}

void FileUtils::setWritablePath(const std::string& directory) {
    writableOverride_ = withSlash(directory);
}

}  // namespace engine
