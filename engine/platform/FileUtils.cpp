/*
 * Turns resource names into paths, reads whole files and picks the directory for settings. Names
 * go through fullPathForFilename, which tries the search paths in order and then falls back on the
 * root; the existence test and the logging reads both start there. readWholeFile does the reading
 * and reports a status, which getDataFromFile turns into a log line. Non-empty stored folders end
 * in a slash, so a path is made by plain joining.
 */
#include "engine/platform/FileUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

std::string executableDirectory() {
    std::error_code ec;
    // The link names the running program; where it cannot be read, the current directory stands
    // in.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return fs::current_path(ec).string();
    return exe.parent_path().string();
}

bool climbsOut(const std::string& name) {
    for (const auto& part : fs::path(name)) {
        // Compares whole path parts: "a..b.png" passes, while "ui/../a.png" is refused although it
        // stays inside.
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
    // Started in /home/me, "./res" becomes "/home/me/res/". If it cannot be made absolute, the
    // name is kept as given.
    return withSlash(ec ? dir : absolute.lexically_normal().string());
}

}  // namespace

FileUtils* FileUtils::getInstance() {
    static FileUtils instance;
    return &instance;
}

FileUtils::FileUtils() {
    // An empty variable counts as unset; a set one is taken without checking that the folder
    // exists.
    if (const char* env = std::getenv("HOUSEWORK_DATA_DIR"); env && *env) {
        root_ = absoluteFolder(env);
        return;
    }
    // Beside the program (the build tree), else where an installation puts it (prefix/share/housework).
    const std::string exe = executableDirectory();
    std::error_code ec;
    const std::string installed = exe + "/../share/housework/Resources";
    // The installed copy is taken only when it exists and the one beside the program does not;
    // with neither, the root is still the path beside the program.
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
    // Not tested for existence, so a missing file shows up only when the caller tries to read it.
    return root_ + name;
}

bool FileUtils::isFileExist(const std::string& name) const {
    std::string path = fullPathForFilename(name);
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

FileUtils::ReadStatus FileUtils::readWholeFile(const std::string& path, size_t maxBytes,
                                               std::vector<uint8_t>& out) {
    out.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // Only a path that is not there is Missing; a file that cannot be opened for another reason,
    // such as lack of permission, is ReadFailed.
    if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? ReadStatus::Missing : ReadStatus::ReadFailed;
    struct stat info {};
    ReadStatus status = ReadStatus::Ok;
    if (::fstat(fd, &info) != 0) {
        status = ReadStatus::TooLarge;  // its size unknown: refused as one too large
    } else if (!S_ISREG(info.st_mode)) {
        status = ReadStatus::Missing;
    } else if (static_cast<uint64_t>(info.st_size) > maxBytes) {
        status = ReadStatus::TooLarge;
    } else {
        out.resize(static_cast<size_t>(info.st_size));
        size_t done = 0;
        // read may return fewer bytes than asked for, so each round goes on from done. An end
        // before the size found above counts as a failure.
        while (done < out.size()) {
            const ssize_t got = ::read(fd, out.data() + done, out.size() - done);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) break;
            done += static_cast<size_t>(got);
        }
        if (done != out.size()) {
            out.clear();
            status = ReadStatus::ReadFailed;
        }
    }
    ::close(fd);
    return status;
}

std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& name, size_t maxBytes) const {
    std::string path = fullPathForFilename(name);
    std::vector<uint8_t> data;
    // A refused name is logged like a missing file. An empty file is Ok: no bytes and no log line.
    const ReadStatus status = path.empty() ? ReadStatus::Missing : readWholeFile(path, maxBytes, data);
    if (status == ReadStatus::Missing) HW_LOGW("file not found: %s", name.c_str());
    if (status == ReadStatus::TooLarge) HW_LOGW("file too large or unreadable: %s", name.c_str());
    if (status == ReadStatus::ReadFailed) HW_LOGW("could not read file: %s", name.c_str());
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
    // A failure here is not reported; the path is returned either way.
    fs::create_directories(dir, ec);
    return withSlash(dir);
}

void FileUtils::setWritablePath(const std::string& directory) {
    // Not made absolute, unlike the resource folders. An empty string brings back the choice from
    // the environment.
    writableOverride_ = withSlash(directory);
}

}  // namespace engine
