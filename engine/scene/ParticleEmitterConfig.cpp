/*
 * Turns the text of an XML plist into a checked ParticleEmitterConfig. fromPlist walks the
 * children of the top-level dict as pairs of key and value; readValue turns a value element into a
 * Value, and the table from knownKeys supplies the Setter that checks it and writes it into the
 * config. A Setter answers with an empty string or the reason for refusal, and the first refusal
 * ends the read with nothing returned. Keys may come in any order, so the required ones and the
 * death values are settled only after the walk.
 */
#include "engine/scene/ParticleEmitterConfig.h"

#include <pugixml.hpp>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>

namespace engine {

namespace {

// Integers and reals share Number, so a setter cannot tell 5 from 5.0.
enum class Kind { Number, Text, Switch };

// Only the member that kind selects carries the value; the others keep their defaults, so a setter
// has to check kind before it reads one.
struct Value {
    Kind kind;
    double number = 0;
    std::string text;
    bool flag = false;
};

// Returns false for an element of another name, such as array or dict, and for a number that does
// not parse. fromPlist reads the value before it looks the key up, so even a key it does not know
// needs a value readable here.
bool readValue(const pugi::xml_node& node, Value& out) {
    const std::string name = node.name();
    if (name == "real" || name == "integer") {
        const std::string text = node.text().get();
        char* end = nullptr;
        out.kind = Kind::Number;
        out.number = std::strtod(text.c_str(), &end);
        // strtod leaves end at the first character it did not use: 1.5 passes, 1.5x does not.
        // Empty text needs its own test, since end would then point at the terminator and the text
        // would pass as 0. isfinite refuses inf and nan, which strtod accepts.
        return !text.empty() && end && *end == '\0' && std::isfinite(out.number);
    }
    if (name == "string") {
        out.kind = Kind::Text;
        out.text = node.text().get();
        return true;
    }
    if (name == "true" || name == "false") {
        out.kind = Kind::Switch;
        out.flag = name == "true";
        return true;
    }
    return false;
}

// What each known key accepts and where it goes. A checker returns an empty string when the value is
// accepted, otherwise what is wrong with it.
using Setter = std::function<std::string(const Value&, ParticleEmitterConfig&)>;

// The pointer to member is captured by value, so the setter holds no config of its own and writes
// to whichever one it is handed.
Setter number(float ParticleEmitterConfig::*field, double minimum, bool exclusive = false) {
    return [=](const Value& v, ParticleEmitterConfig& c) -> std::string {
        if (v.kind != Kind::Number) return "must be a number";
        if (v.number < minimum || (exclusive && v.number == minimum)) return "is out of range";
        c.*field = static_cast<float>(v.number);
        return {};
    };
}

// The callback lets the target be a member of a nested Range, which a float pointer to member of
// the config cannot name.
Setter anyNumber(std::function<void(ParticleEmitterConfig&, float)> set) {
    return [=](const Value& v, ParticleEmitterConfig& c) -> std::string {
        if (v.kind != Kind::Number) return "must be a number";
        set(c, static_cast<float>(v.number));
        return {};
    };
}

// Both ends are accepted unless exclusiveMinimum is set: a colour bounded by 0 and 1 takes either,
// while a lifetime of 0 is refused.
Setter boundedNumber(std::function<void(ParticleEmitterConfig&, float)> set, double minimum, double maximum,
                     bool exclusiveMinimum = false) {
    return [=](const Value& v, ParticleEmitterConfig& c) -> std::string {
        if (v.kind != Kind::Number) return "must be a number";
        if (v.number < minimum || v.number > maximum || (exclusiveMinimum && v.number == minimum))
            return "is out of range";
        set(c, static_cast<float>(v.number));
        return {};
    };
}

Setter count(unsigned int ParticleEmitterConfig::*field, double minimum) {
    return [=](const Value& v, ParticleEmitterConfig& c) -> std::string {
        if (v.kind != Kind::Number) return "must be a number";
        // This has to come before the cast, since converting a negative or too large double to
        // unsigned int is undefined.
        if (v.number < minimum || v.number > 1e6) return "is out of range";
        // The cast drops a fraction: 2.7 is stored as 2.
        c.*field = static_cast<unsigned int>(v.number);
        return {};
    };
}

Setter flag(bool ParticleEmitterConfig::*field) {
    return [=](const Value& v, ParticleEmitterConfig& c) -> std::string {
        if (v.kind != Kind::Switch) return "must be <true/> or <false/>";
        c.*field = v.flag;
        return {};
    };
}

using Config = ParticleEmitterConfig;
using Range = ParticleEmitterConfig::Range;
// Upper bound for values without a natural one. It lies below the largest float, about 3.4e38, so
// the cast in boundedNumber cannot overflow.
constexpr double kHuge = 1e30;

// The value of an optional death range, made on first touch.
Range& made(std::optional<Range>& r) {
    // Value and variance keys may come in either order, so the first one read makes the Range and
    // the second must find it, not replace it: a variance of 5 and then a value of 90 give {90,
    // 5}.
    if (!r) r = Range{};
    return *r;
}

// Adds a value and a variance setter for each channel, under keys such as colourAtBirthRed and
// colourAtBirthRedVariance. A value must lie within 0 to 1; a variance is not bounded here,
// because ParticleSystem::emit clamps the drawn result.
void addColour(std::map<std::string, Setter>& keys, const std::string& prefix, bool death) {
    struct Channel {
        const char* name;
        Range ParticleEmitterConfig::ColourRange::*birth;
        std::optional<Range> ParticleEmitterConfig::OptionalColour::*dead;
    };
    static const Channel channels[] = {
        {"Red", &Config::ColourRange::r, &Config::OptionalColour::r},
        {"Green", &Config::ColourRange::g, &Config::OptionalColour::g},
        {"Blue", &Config::ColourRange::b, &Config::OptionalColour::b},
        {"Alpha", &Config::ColourRange::a, &Config::OptionalColour::a},
    };
    for (const Channel& ch : channels) {
        // Copied out so that the setters, which outlive the loop, keep the member pointers by
        // value.
        const auto birth = ch.birth;
        const auto dead = ch.dead;
        if (death) {
            keys[prefix + ch.name] =
                boundedNumber([dead](Config& c, float f) { made(c.colourAtDeath.*dead).value = f; }, 0, 1);
            keys[prefix + ch.name + "Variance"] =
                anyNumber([dead](Config& c, float f) { made(c.colourAtDeath.*dead).variance = f; });
        } else {
            keys[prefix + ch.name] =
                boundedNumber([birth](Config& c, float f) { (c.colourAtBirth.*birth).value = f; }, 0, 1);
            keys[prefix + ch.name + "Variance"] =
                anyNumber([birth](Config& c, float f) { (c.colourAtBirth.*birth).variance = f; });
        }
    }
}

// The table is built once, by the first call, and shared afterwards. Its setters keep nothing from
// one file to the next.
const std::map<std::string, Setter>& knownKeys() {
    static const std::map<std::string, Setter> keys = [] {
        std::map<std::string, Setter> k;
        k["textureFile"] = [](const Value& v, Config& c) -> std::string {
            if (v.kind != Kind::Text) return "must be a string";
            // Refusing an empty name here lets fromPlist take an empty textureFile to mean that
            // the key was missing.
            if (v.text.empty()) return "is empty";
            c.textureFile = v.text;
            return {};
        };
        k["blending"] = [](const Value& v, Config& c) -> std::string {
            if (v.kind != Kind::Text) return "must be a string";
            if (v.text != "normal" && v.text != "additive") return "must be normal or additive";
            c.additive = v.text == "additive";
            return {};
        };
        k["followEmitter"] = flag(&Config::followEmitter);
        k["maxParticles"] = count(&Config::maxParticles, 1);
        k["duration"] = [](const Value& v, Config& c) -> std::string {
            if (v.kind != Kind::Number) return "must be a number";
            // -1 is the one negative value let through: 0 and 2.5 pass, -0.5 and -2 do not.
            if (v.number < 0 && v.number != -1) return "is out of range";
            c.duration = static_cast<float>(v.number);
            return {};
        };
        k["burstCount"] = count(&Config::burstCount, 0);
        k["emissionRate"] = number(&Config::emissionRate, 0);
        k["spawnHalfWidth"] = number(&Config::spawnHalfWidth, 0);
        k["spawnHalfHeight"] = number(&Config::spawnHalfHeight, 0);
        // The last argument refuses 0, as a particle's age is divided by its lifetime.
        k["lifetime"] = boundedNumber([](Config& c, float f) { c.lifetime.value = f; }, 0, kHuge, true);
        k["lifetimeVariance"] = anyNumber([](Config& c, float f) { c.lifetime.variance = f; });
        k["direction"] = anyNumber([](Config& c, float f) { c.direction.value = f; });
        k["directionVariance"] = anyNumber([](Config& c, float f) { c.direction.variance = f; });
        k["speed"] = anyNumber([](Config& c, float f) { c.speed.value = f; });
        k["speedVariance"] = anyNumber([](Config& c, float f) { c.speed.variance = f; });
        k["gravityX"] = anyNumber([](Config& c, float f) { c.gravityX = f; });
        k["gravityY"] = anyNumber([](Config& c, float f) { c.gravityY = f; });
        k["drag"] = number(&Config::drag, 0);
        k["startAngle"] = anyNumber([](Config& c, float f) { c.startAngle.value = f; });
        k["startAngleVariance"] = anyNumber([](Config& c, float f) { c.startAngle.variance = f; });
        k["spinAtBirth"] = anyNumber([](Config& c, float f) { c.spinAtBirth.value = f; });
        k["spinAtBirthVariance"] = anyNumber([](Config& c, float f) { c.spinAtBirth.variance = f; });
        k["spinAtDeath"] = anyNumber([](Config& c, float f) { made(c.spinAtDeath).value = f; });
        k["spinAtDeathVariance"] = anyNumber([](Config& c, float f) { made(c.spinAtDeath).variance = f; });
        k["sizeAtBirth"] = boundedNumber([](Config& c, float f) { c.sizeAtBirth.value = f; }, 0, kHuge);
        k["sizeAtBirthVariance"] = anyNumber([](Config& c, float f) { c.sizeAtBirth.variance = f; });
        k["sizeAtDeath"] = boundedNumber([](Config& c, float f) { made(c.sizeAtDeath).value = f; }, 0, kHuge);
        k["sizeAtDeathVariance"] = anyNumber([](Config& c, float f) { made(c.sizeAtDeath).variance = f; });
        addColour(k, "colourAtBirth", false);
        addColour(k, "colourAtDeath", true);
        return k;
    }();
    return keys;
}

}  // namespace

// Fills a local config, so a failure part way leaves nothing half read with the caller. A key
// given twice is no error: the later value overwrites the earlier. error is written only on
// failure and may be null.
std::optional<ParticleEmitterConfig> ParticleEmitterConfig::fromPlist(const std::string& text,
                                                                      std::string* error) {
    const auto fail = [error](const std::string& why) -> std::optional<ParticleEmitterConfig> {
        if (error) *error = why;
        return std::nullopt;
    };
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
    if (!parsed) return fail(std::string("not well-formed XML (") + parsed.description() + ")");
    const pugi::xml_node dict = doc.child("plist").child("dict");
    if (!dict) return fail("no top-level <dict>");

    ParticleEmitterConfig config;
    // Death values whose value key is missing ignore their variance: track which values were given.
    std::map<std::string, bool> given;
    bool versionSeen = false;
    // Each pass takes a key and its value: node is moved on to the value element below, and the
    // loop's own step then goes past it.
    for (pugi::xml_node node = dict.first_child(); node; node = node.next_sibling()) {
        if (node.type() != pugi::node_element) continue;
        if (std::string(node.name()) != "key")
            return fail(std::string("<") + node.name() + "> where a <key> belongs");
        const std::string key = node.text().get();
        pugi::xml_node valueNode = node.next_sibling();
        while (valueNode && valueNode.type() != pugi::node_element) valueNode = valueNode.next_sibling();
        Value value{};
        if (!valueNode || !readValue(valueNode, value)) return fail("key " + key + " has no readable value");
        node = valueNode;
        // Handled apart from the table because it has no place in the config. It may stand
        // anywhere in the dict, so its absence can be told only after the loop.
        if (key == "formatVersion") {
            if (value.kind != Kind::Number || value.number != 1) return fail("formatVersion must be 1");
            versionSeen = true;
            continue;
        }
        const auto& keys = knownKeys();
        const auto it = keys.find(key);
        // An unknown key is passed over without a message, so a misspelt one leaves its setting at
        // the default.
        if (it == keys.end()) continue;
        if (std::string why = it->second(value, config); !why.empty()) return fail("key " + key + " " + why);
        given[key] = true;
    }
    if (!versionSeen) return fail("formatVersion missing");
    if (config.textureFile.empty()) return fail("textureFile missing");

    // A variance alone does not make a death value.
    const auto keepOnlyGiven = [&given](std::optional<Range>& r, const std::string& key) {
        // With sizeAtDeathVariance 4 but no sizeAtDeath, made has left {0, 4} here. Kept, it would
        // shrink particles towards a size near 0; reset, it lets them keep their birth size.
        if (!given.count(key)) r.reset();
    };
    keepOnlyGiven(config.spinAtDeath, "spinAtDeath");
    keepOnlyGiven(config.sizeAtDeath, "sizeAtDeath");
    // The names must match the keys addColour builds from prefix and channel, or a death colour
    // the file does give would be dropped.
    keepOnlyGiven(config.colourAtDeath.r, "colourAtDeathRed");
    keepOnlyGiven(config.colourAtDeath.g, "colourAtDeathGreen");
    keepOnlyGiven(config.colourAtDeath.b, "colourAtDeathBlue");
    keepOnlyGiven(config.colourAtDeath.a, "colourAtDeathAlpha");
    return config;
}

}  // namespace engine
