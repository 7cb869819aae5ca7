/*
 * Checks that a shader program is rebuilt from a stored driver binary when one is usable, and from
 * its sources otherwise, with the same picture either way. Each test builds and draws through
 * buildAndDraw, which reports one pixel and where the program came from. The cache is a singleton
 * tied to a file: calling setFile makes it read that file again, which stands for a new run of the
 * program. The tests therefore change the file first, then call setFile, then build. The drawing
 * needs the shared headless context.
 */
#include "engine/render/ProgramBinaryCache.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/render/GLProgram.h"
#include "support/HeadlessContext.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// The colour is constant, so the result depends on no vertex colour or texture, and 0.2, 0.4 and
// 0.6 land exactly on 51, 102 and 153.
constexpr const char* kFragment =
    "precision mediump float;\n"
    "void main() { gl_FragColor = vec4(0.2, 0.4, 0.6, 1.0); }\n";

class ProgramBinaryCacheGLTest : public testing::Test {
protected:
    void SetUp() override { ProgramBinaryCache::instance().setFile(file()); }
    // The cache outlives the fixture, so it has to let go of this file before the temporary
    // directory goes away.
    void TearDown() override {
        ProgramBinaryCache::instance().setFile("");
        AutoreleasePool::getInstance()->drain();
    }
    std::string file() const { return dir_.file("cache/programs"); }
    std::string readFile() const {
        std::ifstream in(file(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    void writeFile(const std::string& text) const { std::ofstream(file(), std::ios::binary) << text; }

    // Builds the test program and draws the whole frame with it: the pixel it leaves, and whether the
    // program came from a kept binary.
    std::array<unsigned char, 4> buildAndDraw(bool* fromBinary) {
        RefPtr<GLProgram> program =
            GLProgram::createWithSources(GLProgram::standardVertexSource(), kFragment);
        EXPECT_TRUE(program && program->link());
        // The zeros returned here cannot equal kExpected, whose alpha is 255, so the caller's
        // comparison fails too; fromBinary stays as it was.
        if (!program) return {};
        *fromBinary = program->isFromBinary();
        program->updateUniforms();
        // With an identity matrix the corners below are clip coordinates already, and the strip of
        // two triangles covers the whole viewport.
        const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        program->setStandardUniforms(identity);
        HeadlessContext::backend().bindDefaultFramebuffer();
        // Clearing to black first means that a draw which does nothing cannot pass on the pixels
        // of an earlier one.
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        const float corners[] = {-1, -1, 0, 1, 1, -1, 0, 1, -1, 1, 0, 1, 1, 1, 0, 1};
        // With no buffer bound, the attribute pointer is an address in our own memory, so corners
        // has to stay alive until glDrawArrays.
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glEnableVertexAttribArray(GLProgram::kPosition);
        glVertexAttribPointer(GLProgram::kPosition, 4, GL_FLOAT, GL_FALSE, 0, corners);
        glDisableVertexAttribArray(GLProgram::kColor);
        glDisableVertexAttribArray(GLProgram::kTexCoord);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        glDisableVertexAttribArray(GLProgram::kPosition);
        std::array<unsigned char, 4> pixel{};
        glReadPixels(HeadlessContext::kWidth / 2, HeadlessContext::kHeight / 2, 1, 1, GL_RGBA,
                     GL_UNSIGNED_BYTE, pixel.data());
        return pixel;
    }

    TempDir dir_;
};

const std::array<unsigned char, 4> kExpected = {51, 102, 153, 255};

TEST_F(ProgramBinaryCacheGLTest, AProgramBuiltAgainComesFromItsBinaryAndDrawsTheSame) {
    // Starts with the opposite of the expected answer, so the check below also proves that it was
    // set.
    bool fromBinary = true;
    EXPECT_EQ(buildAndDraw(&fromBinary), kExpected);
    EXPECT_FALSE(fromBinary);
    ASSERT_TRUE(std::filesystem::exists(file()));

    EXPECT_EQ(buildAndDraw(&fromBinary), kExpected);
    EXPECT_TRUE(fromBinary);
    // A later run reads the file.
    ProgramBinaryCache::instance().setFile(file());
    EXPECT_EQ(buildAndDraw(&fromBinary), kExpected);
    EXPECT_TRUE(fromBinary);
}

// A damaged file, one of another driver, or a binary the driver refuses: the program is compiled from its
// sources as if nothing were kept, draws the same, and the file is written anew for the next run.
TEST_F(ProgramBinaryCacheGLTest, ADamagedFileOrARefusedBinaryMeansACompileAndAFreshFile) {
    bool fromBinary = false;
    buildAndDraw(&fromBinary);
    const std::string good = readFile();
    // The file opens with one line of text; the binary records begin right after its line break.
    const size_t header = good.find('\n') + 1;
    // Makes sure that the first record is long enough for the offsets that the damages below
    // change.
    ASSERT_GT(good.size(), header + 24);
    Log::setStderrEnabled(false);
    const struct {
        const char* name;
        std::function<std::string(std::string)> damage;
    } cases[] = {
        {"empty", [](std::string) { return std::string(); }},
        {"cut inside a binary", [](std::string s) { return s.substr(0, s.size() - 7); }},
        {"a byte of a binary changed",
         [](std::string s) {
             s[s.size() - 9] ^= 0x5a;
             return s;
         }},
        {"another driver", [](std::string s) { return s.replace(s.find("| "), 2, "| other "); }},
        {"garbage", [](std::string) { return std::string(5000, '\x7f'); }},
        // The record's checksum covers its binary only: a changed format passes it and the driver says no.
        {"a format the driver refuses",
         [header](std::string s) {
             s[header + 8] ^= 0x21;
             return s;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(c.damage(good));
        // Without this the cache would go on using the good binary it holds in memory and never
        // see the damage.
        ProgramBinaryCache::instance().setFile(file());
        EXPECT_EQ(buildAndDraw(&fromBinary), kExpected);
        EXPECT_FALSE(fromBinary);
        // A binary the driver turned down must not leave an error behind for the next GL check to
        // find.
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        // Byte equality also relies on the driver producing the same binary for the same sources
        // each time.
        EXPECT_EQ(readFile(), good);
    }
    Log::setStderrEnabled(true);
}

}  // namespace
