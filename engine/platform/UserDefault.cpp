/*
 * Keeps settings as strings in memory and mirrors them to a small escaped text file. Every getter
 * and setter first goes through ensureLoaded(), which reads and parses the file once; typed
 * getters then interpret the string and fall back to the caller's default. Setters change the map
 * and call flush(), which formats the whole map, compares it with the text last known to be on
 * disk, and replaces the file by way of a temporary one. loaded_, values_ and onDisk_ belong
 * together and must be kept in step.
 */
#include "engine/platform/UserDefault.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

constexpr size_t kMaxFileBytes = 1u << 20;  // a settings file is a few lines; anything bigger is not ours

// Escapes the characters that have a meaning in the file format, so that a key or value containing
// '=' or a line break still takes exactly one line. unescape() must accept each sequence written
// here.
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
    // On success at an '=', pos is left on that sign and the caller steps over it. For the line
    // a\=b=c the key comes out as a=b with pos at 4, and the value is c.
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
    // Reaching the end is right for a value but wrong for a key, which needs its '='.
    return !stopAtEquals;
}

}  // namespace

// One malformed line rejects the whole text, and values may by then hold the lines before it, so
// callers should pass a map they can throw away. Blank lines are skipped, and a repeated key takes
// its last value.
bool UserDefault::parseText(const std::string& text, std::map<std::string, std::string>& values) {
    if (text.find('\0') != std::string::npos) return false;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        // A file edited where lines end in CR LF: the CR is the line's end, not part of the value (ours are
        // always written as \r).
        if (!line.empty() && line.back() == '\r') line.pop_back();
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

std::string UserDefault::formatText(const std::map<std::string, std::string>& values) {
    std::string text;
    // The map iterates in key order, so equal settings give identical text; flush() relies on this
    // for its comparison.
    for (const auto& [key, value] : values) text += escape(key) + "=" + escape(value) + "\n";
    return text;
}

namespace {

// write() may accept only part of the data, so the rest is offered again from where it stopped; a
// signal that interrupts it is no failure.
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

// mkstemp's temporary files beside the settings file ("settings.XXXXXX") that a run killed mid-write left
// behind. One younger than a minute may be another run's write in progress: it stays.
void removeStaleTemporaries(const std::string& path) {
    namespace fs = std::filesystem;
    const fs::path settings(path);
    const std::string prefix = settings.filename().string() + ".";
    const auto staleBefore = fs::file_time_type::clock::now() - std::chrono::minutes(1);
    std::error_code ec;
    // The error_code forms keep filesystem errors from throwing: a directory that cannot be read
    // just ends the sweep.
    for (fs::directory_iterator it(settings.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // For "settings" the prefix is 9 characters, so only names of exactly 15 pass, such as
        // settings.aB3x9Z; the settings file itself is too short to match.
        if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) continue;
        if (!std::all_of(name.begin() + static_cast<long>(prefix.size()), name.end(),
                         [](unsigned char c) { return std::isalnum(c); }))
            continue;
        std::error_code fileError;
        // fileError is tested last because the file may vanish between the two queries, and the
        // time returned on failure must not count as old.
        if (!it->is_regular_file(fileError) || it->last_write_time(fileError) > staleBefore || fileError)
            continue;
        fs::remove(it->path(), fileError);
    }
}

// The whole file at `path` when it is a regular file of at most kMaxFileBytes (more: one byte more is
// read, so the caller sees it is too big). Never waits on a named pipe or device in its place.
enum class ReadResult { Ok, Missing, NotRegular, Failed };
ReadResult readSettingsFile(const std::string& path, std::string* text, int* error) {
    // O_NONBLOCK lets the open of a named pipe return at once, so that the check below can turn it
    // away.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        *error = errno;
        return errno == ENOENT ? ReadResult::Missing : ReadResult::Failed;
    }
    struct stat info {};
    // The check is made on the open descriptor, so it concerns the very file that is read
    // afterwards, even if the path is replaced meanwhile.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return ReadResult::NotRegular;
    }
    char buffer[4096];
    // Using <= makes a file of exactly the limit go round once more and meet its end, while a
    // longer one leaves text above the limit. Reading is by blocks, so text can pass the limit by
    // up to 4096 bytes.
    while (text->size() <= kMaxFileBytes) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            *error = errno;
            ::close(fd);
            return ReadResult::Failed;
        }
        if (n == 0) break;
        text->append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return ReadResult::Ok;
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
    // Set before reading, so a missing or bad file is tried and logged once, not at each access.
    // Every early return below leaves values_ empty and onDisk_ unset, which makes the next
    // flush() write the file.
    loaded_ = true;
    values_.clear();
    onDisk_.reset();
    const std::string path = getFilePath();
    removeStaleTemporaries(path);
    std::string text;
    int error = 0;
    switch (readSettingsFile(path, &text, &error)) {
        case ReadResult::Ok:
            break;
        case ReadResult::Missing:
            HW_LOG("settings: no file at %s yet, using defaults", path.c_str());
            return;
        case ReadResult::NotRegular:
            HW_LOGW("settings: %s is not a regular file, using defaults", path.c_str());
            return;
        case ReadResult::Failed:
            HW_LOGW("settings: cannot read %s (%s), using defaults", path.c_str(), std::strerror(error));
            return;
    }
    // Parsed into a separate map, so that a file found corrupt halfway leaves none of its settings
    // behind.
    std::map<std::string, std::string> parsed;
    if (text.size() > kMaxFileBytes || !parseText(text, parsed)) {
        HW_LOGW("settings: %s is corrupt, using defaults", path.c_str());
        return;
    }
    values_ = std::move(parsed);
    onDisk_ = std::move(text);
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) {
    ensureLoaded();
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    // Only these exact spellings count; a value such as "1" or "True" is logged and gives the
    // default.
    if (it->second == "true") return true;
    if (it->second == "false") return false;
    notUnderstood(key);
    return defaultValue;
}

void UserDefault::setBoolForKey(const std::string& key, bool value) {
    set(key, value ? "true" : "false");
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) {
    ensureLoaded();
    auto it = values_.find(key);
    // An empty value counts as absent and is not logged.
    if (it == values_.end() || it->second.empty()) return defaultValue;
    errno = 0;
    char* end = nullptr;
    long parsed = std::strtol(it->second.c_str(), &end, 10);
    // The whole string must be a number that fits an int: "12abc" stops at 'a', and 3000000000 is
    // either out of long's range (errno) or above INT_MAX.
    if (errno != 0 || *end != '\0' || parsed < INT_MIN || parsed > INT_MAX) {
        notUnderstood(key);
        return defaultValue;
    }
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
    // parseText() rejects an empty key, so storing one would make the whole file unreadable at the
    // next load.
    if (key.empty()) return;
    // Loading must come before the change: a later load would clear values_ and lose it, and the
    // file's other keys would be missing from the text written.
    ensureLoaded();
    values_[key] = value;
    flush();
}

bool UserDefault::flush() {
    ensureLoaded();
    const std::string text = formatText(values_);
    // What the file already says is not written again (a write is two fsyncs: slow on a phone's flash).
    if (onDisk_ && *onDisk_ == text) return true;

    const std::string path = getFilePath();
    // The temporary file sits in the same directory because rename() replaces a file atomically
    // only within one filesystem. removeStaleTemporaries() recognises this name pattern, so the
    // two must change together.
    std::string temp = path + ".XXXXXX";
    int fd = ::mkstemp(temp.data());
    bool ok = fd >= 0;
    int savedErrno = errno;
    if (ok) {
        // The data is forced to storage before the rename, so that after a crash the settings name
        // does not point to a file whose contents never arrived.
        ok = writeAll(fd, text) && ::fsync(fd) == 0;
        // Saved at once, since the close() and unlink() that follow may change errno before it is
        // logged.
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
            // Every setter flushes, so without this flag an unwritable directory would log a line
            // at each change. onDisk_ keeps its old value on failure, and the next flush() tries
            // again.
            writeFailureLogged_ = true;
            HW_LOGW("settings: cannot write %s (%s); settings are kept for this run only", path.c_str(),
                    std::strerror(savedErrno));
        }
        return false;
    }
    onDisk_ = text;
    // Make the rename itself durable.
    const std::string dir = path.substr(0, path.find_last_of('/') + 1);
    // The path is cut after its last slash; with no slash, npos + 1 wraps to 0, dir is empty and
    // the current directory is used. A failure here does not change the result, as the new file is
    // already in place.
    int dirFd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

void UserDefault::notUnderstood(const std::string& key) {
    // insert() reports false for a key already in the set, which limits the log to one line per
    // key until reload().
    if (!notUnderstoodLogged_.insert(key).second) return;
    // Escaping keeps a value with line breaks on a single log line.
    HW_LOGW("settings: %s=%s is not understood, using the default", escape(key).c_str(),
            escape(values_[key]).c_str());
}

// Unsaved changes are dropped. onDisk_ needs no reset here, because ensureLoaded() clears it
// before anything compares against it.
void UserDefault::reload() {
    loaded_ = false;
    notUnderstoodLogged_.clear();
    writeFailureLogged_ = false;
    values_.clear();
}

}  // namespace engine
