#include "engine/platform/UserDefault.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

constexpr size_t kMaxFileBytes = 1u << 20;  // a settings file is a few lines; anything bigger is not ours

std::string escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '=':
                out += "\\=";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Reads an escaped field from line[pos] up to an unescaped '=' (when stopAtEquals) or the end.
// False on a dangling or unknown escape, or an unescaped '=' where none may be.
bool unescape(const std::string& line, size_t& pos, bool stopAtEquals, std::string& out) {
    while (pos < line.size()) {
        char c = line[pos];
        if (c == '=') {
            if (stopAtEquals) return true;
            return false;
        }
        if (c == '\\') {
            if (pos + 1 >= line.size()) return false;
            char next = line[pos + 1];
            if (next == '\\' || next == '=')
                out += next;
            else if (next == 'n')
                out += '\n';
            else if (next == 'r')
                out += '\r';
            else
                return false;
            pos += 2;
            continue;
        }
        out += c;
        ++pos;
    }
    return !stopAtEquals;
}

// Parses the whole file; false when any line is not a well-formed "key=value".
bool parse(const std::string& text, std::map<std::string, std::string>& values) {
    if (text.find('\0') != std::string::npos) return false;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty()) continue;
        size_t pos = 0;
        std::string key, value;
        if (!unescape(line, pos, true, key) || key.empty()) return false;
        ++pos;  // the '='
        if (!unescape(line, pos, false, value)) return false;
        values[key] = value;
    }
    return true;
}

bool writeAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

UserDefault* UserDefault::getInstance() {
    static UserDefault instance;
    return &instance;
}

std::string UserDefault::getFilePath() const {
    return FileUtils::getInstance()->getWritablePath() + "settings";
}

void UserDefault::ensureLoaded() {
    if (loaded_) return;
    loaded_ = true;
    values_.clear();
    const std::string path = getFilePath();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (errno == ENOENT) {
            HW_LOG("settings: no file at %s yet, using defaults", path.c_str());
        } else {
            HW_LOGW("settings: cannot read %s (%s), using defaults", path.c_str(), std::strerror(errno));
        }
        return;
    }
    std::string text;
    char buffer[4096];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<size_t>(in.gcount()));
        if (text.size() > kMaxFileBytes) break;
    }
    if (in.bad()) {
        HW_LOGW("settings: cannot read %s, using defaults", path.c_str());
        return;
    }
    std::map<std::string, std::string> parsed;
    if (text.size() > kMaxFileBytes || !parse(text, parsed)) {
        HW_LOGW("settings: %s is corrupt, using defaults", path.c_str());
        return;
    }
    values_ = std::move(parsed);
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) {
    ensureLoaded();
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (it->second == "true") return true;
    if (it->second == "false") return false;
    return defaultValue;
}

void UserDefault::setBoolForKey(const std::string& key, bool value) {
    set(key, value ? "true" : "false");
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) {
    ensureLoaded();
    auto it = values_.find(key);
    if (it == values_.end() || it->second.empty()) return defaultValue;
    errno = 0;
    char* end = nullptr;
    long parsed = std::strtol(it->second.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || parsed < INT_MIN || parsed > INT_MAX) return defaultValue;
    return static_cast<int>(parsed);
}

void UserDefault::setIntegerForKey(const std::string& key, int value) {
    set(key, std::to_string(value));
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) {
    ensureLoaded();
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second;
}

void UserDefault::setStringForKey(const std::string& key, const std::string& value) {
    set(key, value);
}

void UserDefault::set(const std::string& key, const std::string& value) {
    if (key.empty()) return;
    ensureLoaded();
    values_[key] = value;
    flush();
}

bool UserDefault::flush() {
    ensureLoaded();
    std::string text;
    for (const auto& [key, value] : values_) text += escape(key) + "=" + escape(value) + "\n";

    const std::string path = getFilePath();
    std::string temp = path + ".XXXXXX";
    int fd = ::mkstemp(temp.data());
    bool ok = fd >= 0;
    int savedErrno = errno;
    if (ok) {
        ok = writeAll(fd, text) && ::fsync(fd) == 0;
        savedErrno = errno;
        ok = (::close(fd) == 0) && ok;
        if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
            savedErrno = errno;
            ok = false;
        }
        if (!ok) ::unlink(temp.c_str());
    }
    if (!ok) {
        if (!writeFailureLogged_) {
            writeFailureLogged_ = true;
            HW_LOGW("settings: cannot write %s (%s); settings are kept for this run only", path.c_str(),
                    std::strerror(savedErrno));
        }
        return false;
    }
    // Make the rename itself durable.
    const std::string dir = path.substr(0, path.find_last_of('/') + 1);
    int dirFd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

void UserDefault::reload() {
    loaded_ = false;
    writeFailureLogged_ = false;
    values_.clear();
}

}  // namespace engine
