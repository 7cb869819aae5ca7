/*
 * Keeps linked GL programs as driver binaries in one file, so that later runs can skip compiling
 * them. The first load() or store() after setFile() makes ready() look up the GL entry points,
 * build the driver's identity and read the file into binaries_, which needs a current GL context.
 * load() then looks a recipe's hash up in that map, and store() adds to it and rewrites the whole
 * file. A file that does not match the driver or fails a check counts as empty.
 */
#include "engine/render/ProgramBinaryCache.h"

#include <GLES2/gl2ext.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/base/Log.h"

#if !defined(__EMSCRIPTEN__)
#include <EGL/egl.h>
#endif

namespace engine {

namespace {

constexpr const char* kMagic = "housework programs 1 ";
constexpr size_t kMaxFileBytes = 16u << 20;
constexpr size_t kMaxBinaryBytes = 4u << 20;

// Both stay null until ready() fills them in, so they are called only after it has returned true.
PFNGLGETPROGRAMBINARYOESPROC getProgramBinary = nullptr;
PFNGLPROGRAMBINARYOESPROC programBinary = nullptr;

uint64_t fnv1a(const unsigned char* data, size_t size) {
    uint64_t hash = 1469598103934665603ull;
    for (size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * 1099511628211ull;
    return hash;
}
uint64_t fnv1a(const std::string& text) {
    return fnv1a(reinterpret_cast<const unsigned char*>(text.data()), text.size());
}

std::string glText(GLenum name) {
    const char* text = reinterpret_cast<const char*>(glGetString(name));
    return text ? text : "";
}

// A record's fixed part, as written: key, format, length, checksum.
struct RecordHead {
    // The fields fall into 24 bytes without padding and are copied to and from the file as raw
    // memory, so their order and sizes are the file format.
    uint64_t key;
    uint32_t format;
    uint32_t length;
    uint64_t checksum;
};

}  // namespace

ProgramBinaryCache& ProgramBinaryCache::instance() {
    static ProgramBinaryCache cache;
    return cache;
}

void ProgramBinaryCache::setFile(const std::string& path) {
    path_ = path;
    // Makes the next ready() repeat its checks and read the new path.
    checked_ = false;
    binaries_.clear();
}

bool ProgramBinaryCache::ready() {
    if (path_.empty()) return false;
    if (checked_) return supported_;
    checked_ = true;
    supported_ = false;
#if !defined(__EMSCRIPTEN__)
    GLint formats = 0;
    // The format count is queried only when the extension is listed and otherwise stays 0. That
    // matters because eglGetProcAddress can return a non-null pointer for a function the driver
    // does not support.
    if (glText(GL_EXTENSIONS).find("GL_OES_get_program_binary") != std::string::npos)
        glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS_OES, &formats);
    getProgramBinary =
        reinterpret_cast<PFNGLGETPROGRAMBINARYOESPROC>(eglGetProcAddress("glGetProgramBinaryOES"));
    programBinary = reinterpret_cast<PFNGLPROGRAMBINARYOESPROC>(eglGetProcAddress("glProgramBinaryOES"));
    supported_ = formats > 0 && getProgramBinary && programBinary;
#endif
    if (!supported_) return false;
    driver_ = glText(GL_VENDOR) + " | " + glText(GL_RENDERER) + " | " + glText(GL_VERSION);
    for (char& c : driver_) {
        // The header ends at its first newline, so the driver's text must not contain one.
        if (c == '\n' || c == '\r') c = ' ';
    }
    readFile();
    return true;
}

void ProgramBinaryCache::readFile() {
    binaries_.clear();
    std::ifstream in(path_, std::ios::binary | std::ios::ate);
    if (!in) return;  // none yet
    const std::streamoff size = in.tellg();
    if (size <= 0) return;
    if (static_cast<uint64_t>(size) > kMaxFileBytes) {
        HW_LOG("program cache: %s is too large; it will be written anew", path_.c_str());
        return;
    }
    std::string text(static_cast<size_t>(size), '\0');
    in.seekg(0);
    in.read(text.data(), size);
    // A short read leaves fewer bytes than asked for; the zero filling behind them is cut off.
    text.resize(static_cast<size_t>(in.gcount()));

    // Anything wrong anywhere and the whole file is ignored: it is written anew on the next store.
    const std::string header = kMagic + driver_ + "\n";
    bool whole = text.compare(0, header.size(), header) == 0;
    std::unordered_map<uint64_t, Binary> read;
    // at never passes text.size() inside the loop, so the subtractions below cannot wrap around. A
    // file holding just the header is valid and gives no programs.
    for (size_t at = header.size(); whole && at < text.size();) {
        RecordHead head{};
        if (text.size() - at < sizeof head) {
            whole = false;
            break;
        }
        // Copied out because a record can start at any offset, where reading it through a pointer
        // could be misaligned.
        std::memcpy(&head, text.data() + at, sizeof head);
        at += sizeof head;
        const auto* bytes = reinterpret_cast<const unsigned char*>(text.data() + at);
        // The length is checked against the remaining bytes before the checksum runs over them.
        if (head.length == 0 || head.length > kMaxBinaryBytes || text.size() - at < head.length ||
            fnv1a(bytes, head.length) != head.checksum) {
            whole = false;
            break;
        }
        read[head.key] = Binary{head.format, std::vector<unsigned char>(bytes, bytes + head.length)};
        at += head.length;
    }
    if (!whole) {
        HW_LOG("program cache: %s is of another driver or damaged; it will be written anew", path_.c_str());
        return;
    }
    // Records are gathered in a separate map and moved in only here, so a damaged file leaves
    // binaries_ empty rather than half filled.
    binaries_ = std::move(read);
}

void ProgramBinaryCache::writeFile() const {
    std::string text = kMagic + driver_ + "\n";
    for (const auto& [key, binary] : binaries_) {
        const RecordHead head{key, binary.format, static_cast<uint32_t>(binary.bytes.size()),
                              fnv1a(binary.bytes.data(), binary.bytes.size())};
        text.append(reinterpret_cast<const char*>(&head), sizeof head);
        text.append(reinterpret_cast<const char*>(binary.bytes.data()), binary.bytes.size());
    }
    std::error_code ignored;
    // A failure here is not reported by itself; mkstemp then fails for want of the directory and
    // takes the path below.
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ignored);
    // Written beside the file and renamed over it, so that a run never reads half a file.
    std::string temp = path_ + ".XXXXXX";
    // mkstemp replaces the X's in temp with a unique name, which the rename and the removal below
    // rely on.
    const int fd = ::mkstemp(temp.data());
    bool ok = fd >= 0;
    for (size_t done = 0; ok && done < text.size();) {
        // write() may take only part of the text, so the loop goes on from done; an interrupted
        // call is repeated, and any other result of 0 or less ends it as a failure.
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) done += static_cast<size_t>(n);
    }
    // close() stands first in the expression so that the descriptor is closed even after a failed
    // write.
    if (fd >= 0) ok = ::close(fd) == 0 && ok;
    ok = ok && std::rename(temp.c_str(), path_.c_str()) == 0;
    if (!ok) {
        if (fd >= 0) std::remove(temp.c_str());
        static bool logged = false;
        if (!logged) HW_LOG("program cache: cannot write %s; programs are compiled each run", path_.c_str());
        logged = true;
    }
}

bool ProgramBinaryCache::load(GLuint program, const std::string& recipe) {
    if (!program || !ready()) return false;
    auto it = binaries_.find(fnv1a(recipe));
    if (it == binaries_.end()) return false;
    programBinary(program, it->second.format, it->second.bytes.data(),
                  static_cast<GLint>(it->second.bytes.size()));
    GLint linked = GL_FALSE;
    // The driver may refuse a binary it once produced, for instance after an update, and the link
    // status is what tells.
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return true;
    // Empties the GL error queue, so that the refusal does not show up in a later, unrelated error
    // check.
    while (glGetError() != GL_NO_ERROR) {
    }
    binaries_.erase(it);  // refused: the program is compiled and stored again
    return false;
}

void ProgramBinaryCache::store(GLuint program, const std::string& recipe) {
    if (!program || !ready()) return;
    GLint length = 0;
    // The length is 0 for a program that did not link, so nothing is stored for it.
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH_OES, &length);
    if (length <= 0 || static_cast<size_t>(length) > kMaxBinaryBytes) return;
    Binary binary;
    binary.bytes.resize(static_cast<size_t>(length));
    GLsizei written = 0;
    getProgramBinary(program, length, &written, &binary.format, binary.bytes.data());
    if (written <= 0) return;
    // The driver reports how much it really wrote; trimming to that keeps unused bytes out of the
    // file and its checksum.
    binary.bytes.resize(static_cast<size_t>(written));
    binaries_[fnv1a(recipe)] = std::move(binary);
    writeFile();
}

}  // namespace engine
