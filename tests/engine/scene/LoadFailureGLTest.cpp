/*
 * Asks the factories of particle systems and labels for files that are damaged, empty or absent,
 * and checks that nothing is created and that exactly one log line names the file. The test takes
 * over the log while the factory runs, collects the lines and puts the log back before it checks
 * them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleSystem.h"

using namespace engine;

namespace {

const std::string kData = std::string(HOUSEWORK_TEST_DATA) + "/";

struct FailureCase {
    const char* name;
    // Kept as a function so that the loading happens inside the test, once the listener is in
    // place, and not while the table is built.
    std::function<bool()> createsSomething;
    const char* logMentions;
};
void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class LoadFailureGLTest : public testing::TestWithParam<FailureCase> {};

TEST_P(LoadFailureGLTest, ABadFileGivesNothingAndOneLogLineNamingIt) {
    std::vector<std::string> lines;
    Log::setStderrEnabled(false);
    Log::setListener([&](LogLevel, const std::string& line) { lines.push_back(line); });
    const bool created = GetParam().createsSomething();
    // The listener refers to the local `lines`, so it must be gone before this function returns.
    // Removing it before the drain also keeps anything logged by destructors out of the count.
    Log::setListener(nullptr);
    Log::setStderrEnabled(true);
    AutoreleasePool::getInstance()->drain();

    EXPECT_FALSE(created);
    // An assertion that stops the test, because lines[0] below does not exist when nothing was
    // logged.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(GetParam().logMentions), std::string::npos) << lines[0];
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoadFailureGLTest,
    testing::Values(
        FailureCase{"TruncatedParticleFile",
                    [] { return ParticleSystem::create(kData + "particles/truncated.plist") != nullptr; },
                    "truncated.plist"},
        FailureCase{"EmptyParticleFile",
                    [] { return ParticleSystem::create(kData + "particles/empty.plist") != nullptr; },
                    "empty.plist"},
        FailureCase{"MissingParticleFile",
                    [] { return ParticleSystem::create(kData + "particles/nowhere.plist") != nullptr; },
                    "nowhere.plist"},
        FailureCase{"MissingFont",
                    [] {
                        // Asked for twice: still one line for the font file.
                        const bool first = Label::create("a", kData + "fonts/None.ttf", 20) != nullptr;
                        // The second label is tried only if the first failed, as it should. It
                        // differs in size but not in file, so the single line expected covers both
                        // attempts.
                        return first || Label::create("b", kData + "fonts/None.ttf", 30) != nullptr;
                    },
                    "None.ttf"}),
    [](const testing::TestParamInfo<FailureCase>& p) { return std::string(p.param.name); });

}  // namespace
