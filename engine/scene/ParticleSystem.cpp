/*
 * Runs a particle emitter as a scene node: it loads settings and texture, ages and moves the
 * particles, adds new ones and draws each as a turned quad. The create functions hand config and
 * texture to initWithConfig, and onEnter schedules update. An update moves the living, removes the
 * dead and then emits, so new particles can take the freed places. started_, emitting_, elapsed_
 * and emissionCarry_ hold the emitter's progress between updates, while draw works out size and
 * colour from each particle's age and changes nothing in it.
 */
#include "engine/scene/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

// Floor for a drawn lifetime: a lifetime of 1 with a variance of 2 can come out as -1, and the age
// is divided by it.
constexpr float kMinimumLifetime = 0.01f;

// Keeps the slash, so a file name can be appended directly: fx/spark.plist gives fx/, and a bare
// name gives an empty string.
std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// The settings of a particle file and the full path of its picture, or false (one log line).
bool readParticleFile(const std::string& plistPath, ParticleEmitterConfig& config, std::string& texturePath) {
    FileUtils* files = FileUtils::getInstance();
    const std::string path = files->fullPathForFilename(plistPath);
    if (path.empty() || !files->isFileExist(path)) {
        HW_LOGE("Particle file %s: not found", plistPath.c_str());
        return false;
    }
    std::error_code ec;
    // When the size cannot be asked for, ec is set and the file goes on to the read instead of
    // being reported as empty.
    if (std::filesystem::file_size(path, ec) == 0 && !ec) {
        HW_LOGE("Particle file %s: empty", plistPath.c_str());
        return false;
    }
    const std::string text = files->getStringFromFile(path);
    if (text.empty()) return false;  // FileUtils logged why
    std::string error;
    const auto parsed = ParticleEmitterConfig::fromPlist(text, &error);
    if (!parsed) {
        HW_LOGE("Particle file %s: %s", plistPath.c_str(), error.c_str());
        return false;
    }
    // The picture is looked for beside the resolved particle file, not beside the name that was
    // passed in.
    texturePath = folderOf(path) + parsed->textureFile;
    if (!files->isFileExist(texturePath)) {
        HW_LOGE("Particle file %s: texture %s not found", plistPath.c_str(), parsed->textureFile.c_str());
        return false;
    }
    // config is written only once both files are known to exist, so on failure the caller's copy
    // is unchanged.
    config = *parsed;
    return true;
}

// The settings of a particle file and its texture (from the cache), or false (one log line).
bool loadParticleFile(const std::string& plistPath, ParticleEmitterConfig& config, Texture2D*& texture) {
    std::string texturePath;
    if (!readParticleFile(plistPath, config, texturePath)) return false;
    texture = TextureCache::getInstance()->addImage(texturePath);
    if (!texture) {
        HW_LOGE("Particle file %s: texture %s cannot be loaded", plistPath.c_str(),
                config.textureFile.c_str());
        return false;
    }
    return true;
}

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& plistPath) {
    ParticleEmitterConfig config;
    Texture2D* texture = nullptr;
    return loadParticleFile(plistPath, config, texture) ? createWithConfig(config, texture) : nullptr;
}

// The texture is returned without being retained here; a caller that wants to keep it must retain
// it.
Texture2D* ParticleSystem::preload(const std::string& plistPath) {
    ParticleEmitterConfig config;
    Texture2D* texture = nullptr;
    return loadParticleFile(plistPath, config, texture) ? texture : nullptr;
}

std::string ParticleSystem::picturePath(const std::string& plistPath) {
    ParticleEmitterConfig config;
    std::string texturePath;
    return readParticleFile(plistPath, config, texturePath) ? texturePath : std::string();
}

ParticleSystem* ParticleSystem::createWithConfig(const ParticleEmitterConfig& config, Texture2D* texture) {
    auto* system = new ParticleSystem();
    if (!system->initWithConfig(config, texture)) {
        delete system;
        return nullptr;
    }
    system->autorelease();
    return system;
}

ParticleSystem::~ParticleSystem() {
    safeRelease(texture_);
}

bool ParticleSystem::initWithConfig(const ParticleEmitterConfig& config, Texture2D* texture) {
    // Checked before anything is stored, so on failure no texture has been retained.
    if (!Node::init() || !texture) return false;
    config_ = config;
    texture_ = texture;
    texture_->retain();
    // Textures are premultiplied: additive adds colour × alpha as it stands.
    blend_ = config.additive ? BlendFunc{GL_ONE, GL_ONE} : BlendFunc::premultiplied();
    // Only a first allocation: maxParticles may be far larger, and the vector then grows as
    // needed. The real limit is kept by emit.
    particles_.reserve(std::min(config.maxParticles, 4096u));
    return true;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::stopSystem() {
    emitting_ = false;
}

// The random generator is not reseeded, so a second run draws other values than the first.
// Settings and texture stay as they are.
void ParticleSystem::resetSystem() {
    particles_.clear();
    started_ = false;
    emitting_ = true;
    elapsed_ = 0;
    emissionCarry_ = 0;
}

bool ParticleSystem::isActive() const {
    return emitting_;
}

unsigned int ParticleSystem::getParticleCount() const {
    return static_cast<unsigned int>(particles_.size());
}

// With a duration of -1 emitting_ stays true until stopSystem is called, so an endless system does
// not finish by itself.
bool ParticleSystem::isFinished() const {
    return started_ && !emitting_ && particles_.empty();
}

// A value of 90 with a variance of 20 gives 70 to 110. Without variance no random number is used
// up.
float ParticleSystem::drawValue(const ParticleEmitterConfig::Range& range) {
    if (range.variance == 0) return range.value;
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    return range.value + range.variance * unit(random_);
}

void ParticleSystem::emit(unsigned int count) {
    // The inner min keeps the unsigned subtraction from wrapping below 0. With maxParticles 100
    // and 90 alive, room is 10, so a request for 30 adds 10.
    const auto room = static_cast<unsigned int>(config_.maxParticles -
                                                std::min<size_t>(particles_.size(), config_.maxParticles));
    count = std::min(count, room);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    // Taken once per call: particles that stay behind are placed by where the node is now, and
    // later moves of the node do not carry them along.
    const AffineTransform toParent = nodeToParentTransform();
    for (unsigned int i = 0; i < count; ++i) {
        Particle p;
        const Point offset(config_.spawnHalfWidth * unit(random_), config_.spawnHalfHeight * unit(random_));
        p.position = config_.followEmitter ? offset : toParent.apply(offset);
        p.lifetime = std::max(kMinimumLifetime, drawValue(config_.lifetime));
        // Degrees to radians; a direction of 90 gives a velocity of about (0, speed).
        const float direction = drawValue(config_.direction) * std::numbers::pi_v<float> / 180;
        const float speed = drawValue(config_.speed);
        p.velocity = Point(std::cos(direction) * speed, std::sin(direction) * speed);
        p.angle = drawValue(config_.startAngle);
        p.spinBirth = drawValue(config_.spinAtBirth);
        // Falls back on this particle's own drawn birth value, not on the configured one: a spin
        // drawn as 112 from 100 with variance 20 stays 112 for life. Size and colour below do the
        // same.
        p.spinDeath = config_.spinAtDeath ? drawValue(*config_.spinAtDeath) : p.spinBirth;
        p.sizeBirth = std::max(0.0f, drawValue(config_.sizeAtBirth));
        p.sizeDeath = config_.sizeAtDeath ? std::max(0.0f, drawValue(*config_.sizeAtDeath)) : p.sizeBirth;
        // Both arrays run red, green, blue, alpha; draw relies on alpha being at index 3.
        const ParticleEmitterConfig::Range* birth[4] = {&config_.colourAtBirth.r, &config_.colourAtBirth.g,
                                                        &config_.colourAtBirth.b, &config_.colourAtBirth.a};
        const std::optional<ParticleEmitterConfig::Range>* death[4] = {
            &config_.colourAtDeath.r, &config_.colourAtDeath.g, &config_.colourAtDeath.b,
            &config_.colourAtDeath.a};
        for (int c = 0; c < 4; ++c) {
            // A variance can push a component past its limits, and draw needs 0 to 1 to fit the
            // result into a byte.
            p.colourBirth[c] = std::clamp(drawValue(*birth[c]), 0.0f, 1.0f);
            p.colourDeath[c] = *death[c] ? std::clamp(drawValue(**death[c]), 0.0f, 1.0f) : p.colourBirth[c];
        }
        particles_.push_back(p);
    }
}

void ParticleSystem::update(float dt) {
    // Move the living first, so particles born this frame start at age 0.
    const float decay = std::exp(-config_.drag * dt);
    // The exponential makes drag independent of the frame rate: two steps of half the time slow a
    // particle by the same factor as one whole step. A drag of 0 gives a factor of 1.
    for (Particle& p : particles_) {
        p.age += dt;
        // Capped at 1 because a particle that dies in this step may already be older than its
        // lifetime.
        const float t = static_cast<float>(std::min(1.0, p.age / p.lifetime));
        p.angle += lerp(p.spinBirth, p.spinDeath, t) * dt;
        p.velocity += Point(config_.gravityX, config_.gravityY) * dt;
        p.velocity = p.velocity * decay;
        p.position += p.velocity * dt;
    }
    // Comes before emission so that the places of the dead count as room in emit.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    // The first update emits only the burst and leaves elapsed_ at 0; the steady rate starts with
    // the next one.
    if (!started_) {
        started_ = true;
        emit(config_.burstCount);
    } else if (emitting_) {
        const double before = elapsed_;
        elapsed_ += dt;
        double emittingTime = dt;
        if (config_.duration >= 0)
            emittingTime = std::max(0.0, std::min<double>(config_.duration, elapsed_) - before);
        // The fraction is carried over so that low rates still emit: 50 per second at 0.016 s
        // gives 0.8, so none now, then 1.6, so one with 0.6 left.
        emissionCarry_ += config_.emissionRate * emittingTime;
        const auto due = static_cast<unsigned int>(emissionCarry_);
        emissionCarry_ -= due;
        emit(due);  // what does not fit is dropped, not caught up later
    }
    // A duration of 0 ends here in the first update, right after the burst.
    if (emitting_ && config_.duration >= 0 && elapsed_ >= config_.duration) emitting_ = false;

    if (isFinished() && autoRemoveOnFinish_ && getParent()) {
        // The parent's reference may be the last one, so this one keeps the object alive until the
        // removal has returned. After release it may be gone, so no member may be touched beyond
        // this point.
        retain();
        removeFromParentAndCleanup(true);
        release();
    }
}

void ParticleSystem::draw(Renderer* renderer, const AffineTransform& transform) {
    if (particles_.empty() || !texture_) return;
    // Particles that stay behind live in the parent's space: undo this node's own transform.
    const AffineTransform toTarget =
        config_.followEmitter ? transform : parentToNodeTransform().concat(transform);
    GLProgram* program = getShaderProgram();  // null: the standard one
    const float opacity = getDisplayedOpacity() / 255.0f;
    const Color3B tint = getDisplayedColor();
    const float tints[3] = {tint.r / 255.0f, tint.g / 255.0f, tint.b / 255.0f};

    for (const Particle& p : particles_) {
        const float t = static_cast<float>(std::min(1.0, p.age / p.lifetime));
        const float half = lerp(p.sizeBirth, p.sizeDeath, t) / 2;
        float colour[4];
        for (int c = 0; c < 4; ++c) colour[c] = lerp(p.colourBirth[c], p.colourDeath[c], t);
        const float alpha = colour[3] * opacity;
        const auto channel = [&](int c) {
            // The factors lie within 0 to 1, so the product fits a byte: full red with a white
            // tint at alpha 0.5 gives 127.5, rounded to 128.
            return static_cast<uint8_t>(std::lround(colour[c] * tints[c] * alpha * 255));
        };
        const Color4B premultiplied{channel(0), channel(1), channel(2),
                                    static_cast<uint8_t>(std::lround(alpha * 255))};

        const float radians = p.angle * std::numbers::pi_v<float> / 180;
        // Half the size is already multiplied in, so corners are given as plus or minus 1. At size
        // 16 and angle 0, corner (1, -1) lies 8 right of and 8 below the centre; at 90 degrees it
        // lies 8 right and 8 above.
        const float cs = std::cos(radians) * half, sn = std::sin(radians) * half;
        // Corner (sx, sy) of the unit square, turned counter-clockwise about the centre.
        const auto corner = [&](float sx, float sy, float u, float v) {
            const Point local(p.position.x + sx * cs - sy * sn, p.position.y + sx * sn + sy * cs);
            const Point target = toTarget.apply(local);
            return QuadVertex{target.x, target.y, premultiplied, u, v};
        };
        // Corners go bottom left, bottom right, top left, top right. v is 1 at the bottom because
        // texture rows run top-down while y runs up.
        const Quad quad{corner(-1, -1, 0, 1), corner(1, -1, 1, 1), corner(-1, 1, 0, 0), corner(1, 1, 1, 0)};
        renderer->drawQuad(quad, texture_, program, blend_);
    }
}

}  // namespace engine
