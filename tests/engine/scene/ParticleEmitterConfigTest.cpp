/*
 * Checks how ParticleEmitterConfig::fromPlist turns plist text into particle settings, from the
 * defaults through given values to refusals. The texts are put together in memory by plist(),
 * mostly around kRequired, so that a case adds just the keys it is about. A refused text gives a
 * result that tests false and a reason in the error string, which the rejection cases search for a
 * telling word.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/scene/ParticleEmitterConfig.h"

using engine::ParticleEmitterConfig;

namespace {

// Entries go in as they are, without escaping, so they must already be well-formed XML.
std::string plist(const std::string& entries) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + entries +
           "</dict></plist>";
}
// The smallest content that is accepted: the NoVersion and NoTexture cases leave out one of the
// two and are refused.
const std::string kRequired =
    "<key>formatVersion</key><integer>1</integer><key>textureFile</key><string>star.png</string>";

TEST(ParticleEmitterConfigTest, MissingKeysTakeTheirDefaults) {
    std::string error;
    const auto c = ParticleEmitterConfig::fromPlist(plist(kRequired), &error);
    // ASSERT, because the lines below dereference the result; on failure the parser's reason is
    // printed.
    ASSERT_TRUE(c) << error;
    EXPECT_EQ(c->textureFile, "star.png");
    EXPECT_FALSE(c->additive);
    EXPECT_FALSE(c->followEmitter);
    EXPECT_EQ(c->maxParticles, 100u);
    EXPECT_EQ(c->duration, -1);
    EXPECT_EQ(c->burstCount, 0u);
    EXPECT_EQ(c->emissionRate, 0);
    EXPECT_EQ(c->lifetime.value, 1);
    EXPECT_EQ(c->direction.value, 90);
    EXPECT_EQ(c->sizeAtBirth.value, 16);
    EXPECT_EQ(c->colourAtBirth.a.value, 1);
    // Death values are optional: empty means that the file gave none, which differs from a value
    // of 0.
    EXPECT_FALSE(c->sizeAtDeath);
    EXPECT_FALSE(c->spinAtDeath);
    EXPECT_FALSE(c->colourAtDeath.r);
}

TEST(ParticleEmitterConfigTest, ValuesOfEveryKindAreRead) {
    // Passing null for the error is allowed when the reason is not wanted. The last key is unknown
    // to the reader and is passed over, not refused.
    const auto c = ParticleEmitterConfig::fromPlist(
        plist(kRequired +
              "<key>blending</key><string>additive</string><key>followEmitter</key><true/>"
              "<key>maxParticles</key><integer>7</integer><key>duration</key><real>0.5</real>"
              "<key>lifetime</key><real>2</real><key>lifetimeVariance</key><real>0.5</real>"
              "<key>colourAtDeathAlpha</key><real>0</real><key>sizeAtDeathVariance</key><real>3</real>"
              "<key>someoneElsesKey</key><string>ignored</string>"),
        nullptr);
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->additive);
    EXPECT_TRUE(c->followEmitter);
    EXPECT_EQ(c->maxParticles, 7u);
    EXPECT_EQ(c->duration, 0.5f);
    EXPECT_EQ(c->lifetime.value, 2);
    EXPECT_EQ(c->lifetime.variance, 0.5f);
    // A death alpha of 0 is a real setting, so the optional must be filled even though its value
    // is zero.
    ASSERT_TRUE(c->colourAtDeath.a);
    EXPECT_EQ(c->colourAtDeath.a->value, 0);
    // A variance alone makes no death value: the particle keeps its birth size.
    EXPECT_FALSE(c->sizeAtDeath);
}

struct BadFile {
    // Becomes part of the test's name, so it must be unique and made of characters that GoogleTest
    // accepts there.
    const char* name;
    std::string text;
    // A fragment of the reason, mostly the key at fault, so the message can be reworded as long as
    // it still names that key.
    const char* reasonContains;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in BadFile's namespace.
void PrintTo(const BadFile& c, std::ostream* os) {
    *os << c.name;
}

class ParticleEmitterConfigRejects : public testing::TestWithParam<BadFile> {};

TEST_P(ParticleEmitterConfigRejects, AFaultyFileGivesNoSettingsAndAReason) {
    std::string error;
    EXPECT_FALSE(ParticleEmitterConfig::fromPlist(GetParam().text, &error));
    EXPECT_NE(error.find(GetParam().reasonContains), std::string::npos) << error;
}

// Cutting at 90 characters keeps the XML header with its line break (39), the opening plist and
// dict tags (27) and the whole formatVersion key element (24), so dict and plist are left
// unclosed. The later cases are well-formed XML and fail on structure, on a missing key, or on a
// value of the wrong type or range.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParticleEmitterConfigRejects,
    testing::Values(
        BadFile{"Truncated", plist(kRequired).substr(0, 90), "XML"},
        BadFile{"NotAPlist", "<html><dict></dict></html>", "<dict>"},
        BadFile{"NoVersion", plist("<key>textureFile</key><string>a.png</string>"), "formatVersion"},
        BadFile{"WrongVersion",
                plist("<key>formatVersion</key><integer>2</integer><key>textureFile</key><string>a</string>"),
                "formatVersion"},
        BadFile{"NoTexture", plist("<key>formatVersion</key><integer>1</integer>"), "textureFile"},
        BadFile{"NumberAsText", plist(kRequired + "<key>duration</key><string>long</string>"), "duration"},
        BadFile{"TextAsNumber", plist(kRequired + "<key>blending</key><real>1</real>"), "blending"},
        BadFile{"UnknownBlending", plist(kRequired + "<key>blending</key><string>screen</string>"),
                "blending"},
        BadFile{"NegativeDuration", plist(kRequired + "<key>duration</key><real>-2</real>"), "duration"},
        BadFile{"ZeroLifetime", plist(kRequired + "<key>lifetime</key><real>0</real>"), "lifetime"},
        BadFile{"NoRoomForParticles", plist(kRequired + "<key>maxParticles</key><integer>0</integer>"),
                "maxParticles"},
        BadFile{"ColourAboveOne", plist(kRequired + "<key>colourAtBirthGreen</key><real>1.5</real>"),
                "colourAtBirthGreen"},
        BadFile{"SwitchAsText", plist(kRequired + "<key>followEmitter</key><string>yes</string>"),
                "followEmitter"},
        BadFile{"GarbledNumber", plist(kRequired + "<key>speed</key><real>12abc</real>"), "speed"}),
    [](const testing::TestParamInfo<BadFile>& p) { return std::string(p.param.name); });

}  // namespace
