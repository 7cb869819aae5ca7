#pragma once
// Linked programs kept from one run to the next as the driver's own binaries (GL_OES_get_program_binary).
//
// The first shader a process compiles also pays for starting the driver's GLSL compiler (about 6 ms on
// the software renderer, more than all the game's programs together); a program loaded from its binary
// skips both (a quarter of a millisecond). Only drivers that offer the extension take part; the web
// version never does.
//
// The file, given by the host (`setFile`), holds one line naming the driver (vendor, renderer, version)
// and then, per program, a hash of what it was built from, the binary's format and length, a checksum of the
// binary and the binary. A file of another driver, or cut, damaged or too large, is ignored as a whole
// and written anew on the next store; a binary the driver refuses is dropped and its program compiled
// from source as if there were none. It is a cache: it is written atomically but not synced, and losing
// it costs one compile.
#include <GLES2/gl2.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class ProgramBinaryCache {
public:
    static ProgramBinaryCache& instance();

    // The file to read and write (its directory is made when first written); empty (the default): no
    // cache, every program is compiled.
    void setFile(const std::string& path);

    // `recipe` is everything a program is built from besides the driver: its sources and the attribute
    // locations bound before linking.
    // Gives `program` (a fresh program object) the binary kept for `recipe`; true when it is linked and
    // ready, false when there is none or the driver cannot take it or refuses it (compile it then).
    bool load(GLuint program, const std::string& recipe);
    // Keeps the binary of `program`, linked from `recipe`, and writes the file.
    void store(GLuint program, const std::string& recipe);

private:
    struct Binary {
        GLenum format = 0;
        std::vector<unsigned char> bytes;
    };

    ProgramBinaryCache() = default;
    // True once the file is read (or known absent) for a driver that offers program binaries.
    bool ready();
    void readFile();
    void writeFile() const;

    std::string path_;
    bool checked_ = false;
    bool supported_ = false;
    std::string driver_;
    std::unordered_map<uint64_t, Binary> binaries_;
};

}  // namespace engine
