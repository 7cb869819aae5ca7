#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <utility>

#include "engine/base/Log.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLStateCache.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

// Quads per draw call at most: 4 vertices each must be reachable with 16-bit indices.
constexpr size_t kMaxQuads = 65536 / 4;

struct Target {
    Size size;
    float pixelsPerPoint = 1;
    float projection[16] = {};
    std::vector<AffineTransform> transforms;
    // Read from the viewport on first use: a render texture sets its viewport after pushing its target.
    PixelMapping mapping;
    bool mappingKnown = false;
};

struct Batch {
    GLuint texture = 0;
    GLProgram* program = nullptr;
    BlendFunc blend;
    size_t firstQuad = 0;
    size_t quadCount = 0;
    // Every quad of the batch is white and opaque in all four corners: the texture alone gives the colour.
    bool white = false;
    // Every quad covers what is under it (opaque texture and colour, a blend function that then copies the
    // source): drawn without blending, which gives the same pixels for less work.
    bool opaque = false;
    // Every quad shows one whole texel per pixel of a linearly filtered texture: sampled nearest.
    bool nearest = false;
    // The texture filters linearly (the renderer chooses between linear and nearest for it).
    bool linear = false;
};

uint32_t bits(const Color4B& c) {
    uint32_t v;
    std::memcpy(&v, &c, sizeof v);
    return v;
}

bool isWhite(const Quad& q) {
    return (bits(q.bl.color) & bits(q.br.color) & bits(q.tl.color) & bits(q.tr.color)) == 0xffffffffu;
}

bool onWholeUnits(float v) {
    return std::fabs(v - std::nearbyint(v)) < 1e-4f;
}

void setFilter(GLint filter) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

bool isOpaque(const Quad& q, const Texture2D* texture, const BlendFunc& blend) {
    if (texture && !texture->isOpaque()) return false;
    if ((q.bl.color.a & q.br.color.a & q.tl.color.a & q.tr.color.a) != 255) return false;
    // With source alpha 1 both leave exactly the source colour (and alpha 1) behind.
    return blend == BlendFunc::premultiplied() || blend == BlendFunc{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
}

// Points the position, colour and texture-coordinate attributes at `bytes` bytes of QuadVertex data. On
// the desktop the vertices stream from our own memory: the driver copies them into its upload ring, which
// is cheaper than re-filling a buffer object that pending draws still read. WebGL has no client-side
// arrays: there they go into `webBuffer` (made on first use), filled anew each time.
void pointAttributesAt(const void* vertices, size_t bytes, GLuint& webBuffer) {
#if defined(__EMSCRIPTEN__)
    if (!webBuffer) glGenBuffers(1, &webBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, webBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), vertices, GL_STREAM_DRAW);
    const uint8_t* base = nullptr;
#else
    (void)bytes;
    (void)webBuffer;
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    const auto* base = static_cast<const uint8_t*>(vertices);
#endif
    const GLsizei stride = sizeof(QuadVertex);
    glEnableVertexAttribArray(GLProgram::kPosition);
    glEnableVertexAttribArray(GLProgram::kColor);
    glEnableVertexAttribArray(GLProgram::kTexCoord);
    glVertexAttribPointer(GLProgram::kPosition, 2, GL_FLOAT, GL_FALSE, stride,
                          base + offsetof(QuadVertex, x));
    glVertexAttribPointer(GLProgram::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          base + offsetof(QuadVertex, color));
    glVertexAttribPointer(GLProgram::kTexCoord, 2, GL_FLOAT, GL_FALSE, stride,
                          base + offsetof(QuadVertex, u));
}

void orthographic(float width, float height, float* m) {
    std::memset(m, 0, 16 * sizeof(float));
    m[0] = 2.0f / width;
    m[5] = 2.0f / height;
    m[10] = -1.0f;
    m[12] = -1.0f;
    m[13] = -1.0f;
    m[15] = 1.0f;
}

// The renderer's own warm-up: what it really draws with. Opaque white pictures (backgrounds) without
// blending, linear or nearest; tinted and translucent ones premultiplied; particles added; colour layers
// and fades; and pictures drawn into render textures. Each variant costs a software driver some memory,
// and a millisecond (from its cache on disk) to tens of milliseconds (built anew), so only these.
struct WarmUpVariant {
    const char* program;
    BlendFunc blend;
    GLint filter;
    bool offscreen;
};
constexpr BlendFunc kBlendOff{GL_ONE, GL_ZERO};
constexpr BlendFunc kBlendAdd{GL_ONE, GL_ONE};
// The fade's colour first: a tap on the home screen starts one a frame or two after the first frame.
const WarmUpVariant kWarmUpVariants[] = {
    {ShaderCache::kPositionColor, BlendFunc::premultiplied(), GL_LINEAR, false},
    {ShaderCache::kPositionColor, kBlendOff, GL_LINEAR, false},
    {ShaderCache::kPositionTexture, kBlendOff, GL_LINEAR, false},
    {ShaderCache::kPositionTexture, kBlendOff, GL_NEAREST, false},
    {ShaderCache::kPositionTexture, BlendFunc::premultiplied(), GL_LINEAR, false},
    {ShaderCache::kPositionTexture, BlendFunc::premultiplied(), GL_NEAREST, false},
    {ShaderCache::kPositionTexture, BlendFunc::premultiplied(), GL_NEAREST, true},
    {ShaderCache::kPositionTextureColor, BlendFunc::premultiplied(), GL_LINEAR, false},
    {ShaderCache::kPositionTextureColor, BlendFunc::premultiplied(), GL_NEAREST, false},
    {ShaderCache::kPositionTextureColor, kBlendAdd, GL_LINEAR, false},
};
constexpr size_t kWarmUpVariantCount = sizeof kWarmUpVariants / sizeof kWarmUpVariants[0];
constexpr size_t kColourVariants = 2;  // the first ones: they sample no texture
// A software driver builds a variant per kind of texture shape too: a width and a height that are a power
// of two or not. Each textured variant is drawn with a texture of every kind, the most common kinds first
// (neither, as most pictures; the width only, as 1024-wide backgrounds; both, as particles and icons; the
// height only).
struct WarmUpShape {
    GLsizei wide, high;
};
constexpr WarmUpShape kWarmUpShapes[] = {{3, 3}, {4, 3}, {2, 2}, {3, 4}};
constexpr size_t kWarmUpShapeCount = sizeof kWarmUpShapes / sizeof kWarmUpShapes[0];
constexpr size_t kTexturedVariants = kWarmUpVariantCount - kColourVariants;
// Every variant with the first shape, then the textured ones with each further shape.
constexpr size_t kOwnWarmUps = kWarmUpVariantCount + kTexturedVariants * (kWarmUpShapeCount - 1);

}  // namespace

struct Renderer::State {
    std::vector<Target> targets;
    // Kept from frame to frame: they grow to the largest frame and are then reused, never freed.
    std::vector<Quad> quads;
    std::vector<Batch> batches;
    GLuint indexBuffer = 0;
    GLuint vertexBuffer = 0;         // the browser's WebGL only: it draws from buffer objects alone
    unsigned buffersGeneration = 0;  // the GL context the buffers were made in
    bool loggedMissingProgram = false;
    float fallbackProjection[16] = {};
};

Renderer::Renderer() : state_(new State) {
    state_->quads.reserve(1024);
    state_->batches.reserve(256);
}

Renderer::~Renderer() {
    // The GL context may already be gone; the index buffer goes with it.
    delete state_;
}

void Renderer::pushTarget(const Size& size, float pixelsPerPoint) {
    flush();
    Target target;
    target.size = size;
    target.pixelsPerPoint = pixelsPerPoint;
    orthographic(size.width > 0 ? size.width : 1, size.height > 0 ? size.height : 1, target.projection);
    target.transforms.reserve(32);
    target.transforms.push_back(AffineTransform::identity());
    state_->targets.push_back(std::move(target));
    topChanged();
}

void Renderer::popTarget() {
    flush();
    if (!state_->targets.empty()) state_->targets.pop_back();
    // The viewport is put back after the pop: read it afresh.
    if (!state_->targets.empty()) state_->targets.back().mappingKnown = false;
    topChanged();
}

void Renderer::topChanged() {
    if (state_->targets.empty()) {
        topTransform_ = nullptr;
        topMapping_ = nullptr;
        return;
    }
    const Target& target = state_->targets.back();
    topTransform_ = &target.transforms.back();
    topMapping_ = target.mappingKnown ? &target.mapping : nullptr;
}

void Renderer::pushTransform(const AffineTransform& t) {
    if (state_->targets.empty()) pushTarget(Size(1, 1), 1);
    state_->targets.back().transforms.push_back(t);
    topChanged();
}

void Renderer::popTransform() {
    if (state_->targets.empty()) return;
    auto& transforms = state_->targets.back().transforms;
    if (transforms.size() > 1) transforms.pop_back();
    topChanged();
}

// The quad is upright, its corners on whole pixels, and each pixel shows exactly one whole texel: every
// sample then falls on a texel's centre, where linear filtering gives that texel alone, as nearest does.
bool Renderer::isTexelExact(const Quad& q, const Texture2D* texture, const PixelMapping& m) {
    if (!texture) return false;
    if (q.bl.x != q.tl.x || q.br.x != q.tr.x || q.bl.y != q.br.y || q.tl.y != q.tr.y) return false;
    if (q.bl.u != q.tl.u || q.br.u != q.tr.u || q.bl.v != q.br.v || q.tl.v != q.tr.v) return false;
    const float textureWide = static_cast<float>(texture->getPixelsWide());
    const float textureHigh = static_cast<float>(texture->getPixelsHigh());
    const float x0 = m.offset[0] + q.bl.x * m.scale[0], x1 = m.offset[0] + q.br.x * m.scale[0];
    const float y0 = m.offset[1] + q.bl.y * m.scale[1], y1 = m.offset[1] + q.tl.y * m.scale[1];
    const float u0 = q.bl.u * textureWide, u1 = q.br.u * textureWide;
    const float v0 = q.bl.v * textureHigh, v1 = q.tl.v * textureHigh;
    for (float f : {x0, x1, y0, y1, u0, u1, v0, v1}) {
        if (!onWholeUnits(f)) return false;
    }
    return std::fabs(std::fabs(x1 - x0) - std::fabs(u1 - u0)) < 1e-4f &&
           std::fabs(std::fabs(y1 - y0) - std::fabs(v1 - v0)) < 1e-4f;
}

const PixelMapping& Renderer::readPixelMapping() {
    static PixelMapping fallback;
    if (state_->targets.empty()) return fallback;
    Target& target = state_->targets.back();
    GLint viewport[4] = {0, 0, 1, 1};
    glGetIntegerv(GL_VIEWPORT, viewport);
    const Size& size = target.size;
    target.mapping.scale[0] = static_cast<float>(viewport[2]) / (size.width > 0 ? size.width : 1);
    target.mapping.scale[1] = static_cast<float>(viewport[3]) / (size.height > 0 ? size.height : 1);
    target.mapping.offset[0] = static_cast<float>(viewport[0]);
    target.mapping.offset[1] = static_cast<float>(viewport[1]);
    target.mappingKnown = true;
    topMapping_ = &target.mapping;
    return target.mapping;
}

void Renderer::drawQuad(const Quad& quad, Texture2D* texture, GLProgram* program, const BlendFunc& blend,
                        TexelExact exact) {
    const GLuint name = texture ? texture->getName() : 0;
    ++stats_.quads;
    if (program && !batchable(program, name)) {
        // Its owner may set uniforms before the next quad: draw this one alone, now.
        State& s = *state_;
        flush();
        s.batches.push_back({name, program, blend, 0, 1});
        s.quads.push_back(quad);
        flush();
        return;
    }
    const bool shortcuts = softwareShortcuts_ && name && program == nullptr;
    const bool white = shortcuts && isWhite(quad);
    if (shortcuts && !texture->coverage().empty() && drawInParts(quad, texture, blend, white, exact)) return;
    queue(quad, name, texture, program, blend, white, program == nullptr && isOpaque(quad, texture, blend),
          exact, false);
}

bool Renderer::batchable(GLProgram*& program, GLuint texture) {
    ShaderCache* cache = ShaderCache::getInstance();
    GLProgram* textureProgram = cache->getProgram(ShaderCache::kPositionTextureColor);
    GLProgram* colorProgram = cache->getProgram(ShaderCache::kPositionColor);
    if (program != textureProgram && program != colorProgram) return false;
    // The default for the quad's kind batches with quads that named no program.
    if (program == (texture ? textureProgram : colorProgram)) program = nullptr;
    return true;
}

void Renderer::queue(const Quad& quad, GLuint name, Texture2D* texture, GLProgram* program,
                     const BlendFunc& blend, bool white, bool opaque, TexelExact exact,
                     bool keepOpaqueApart) {
    State& s = *state_;
    if (s.quads.size() >= kMaxQuads) flush();
    if (s.batches.empty() || s.batches.back().texture != name || s.batches.back().program != program ||
        s.batches.back().blend != blend || (keepOpaqueApart && s.batches.back().opaque != opaque)) {
        const bool linear = name && texture->isAntiAliased();
        const bool nearest = softwareShortcuts_ && linear && program == nullptr;
        s.batches.push_back(Batch{name, program, blend, s.quads.size(), 0, white, opaque, nearest, linear});
    }
    Batch& batch = s.batches.back();
    ++batch.quadCount;
    batch.white = batch.white && white;
    batch.opaque = batch.opaque && opaque;
    // Once a quad of the batch is not exact, the rest need no look.
    if (batch.nearest) {
        batch.nearest = exact == TexelExact::Unknown ? isTexelExact(quad, texture, pixelMapping())
                                                     : exact == TexelExact::Yes;
    }
    s.quads.push_back(quad);
}

bool Renderer::drawInParts(const Quad& q, Texture2D* texture, const BlendFunc& blend, bool white,
                           TexelExact exact) {
    const TexelCoverage& coverage = texture->coverage();
    if (coverage.empty()) return false;
    // A clear texel must leave the pixel under it as it was: the destination keeps its whole weight.
    if (blend.dst != GL_ONE_MINUS_SRC_ALPHA && blend.dst != GL_ONE) return false;
    // One colour; the quad upright, and its texture coordinates too (u along the bottom edge, v up the
    // left one). Upright, every part's edge lies exactly on a line of pixels' x or y that its neighbours
    // share, even where one part's corner meets the middle of another's edge: no pixel falls between
    // them. A turned quad would leave such cracks, so it is drawn whole.
    const uint32_t colour = bits(q.bl.color);
    if (bits(q.br.color) != colour || bits(q.tl.color) != colour || bits(q.tr.color) != colour) return false;
    if (q.bl.x != q.tl.x || q.br.x != q.tr.x || q.bl.y != q.br.y || q.tl.y != q.tr.y) return false;
    if (q.bl.v != q.br.v || q.tl.v != q.tr.v || q.bl.u != q.tl.u || q.br.u != q.tr.u) return false;
    if (q.bl.u == q.br.u || q.bl.v == q.tl.v) return false;
    const bool opaqueColour =
        q.bl.color.a == 255 &&
        (blend == BlendFunc::premultiplied() || blend == BlendFunc{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA});
    // Parts of an exact quad are exact: their edges fall on whole texels, so on whole pixels.
    if (exact == TexelExact::Unknown)
        exact = isTexelExact(q, texture, pixelMapping()) ? TexelExact::Yes : TexelExact::No;

    const float wide = static_cast<float>(texture->getPixelsWide());
    const float high = static_cast<float>(texture->getPixelsHigh());
    const bool uRises = q.br.u > q.bl.u, vRises = q.tl.v > q.bl.v;
    const float uMin = uRises ? q.bl.u : q.br.u, uMax = uRises ? q.br.u : q.bl.u;
    const float vMin = vRises ? q.bl.v : q.tl.v, vMax = vRises ? q.tl.v : q.bl.v;
    // The quad's texels: [uLow, uHigh] x [vLow, vHigh].
    const float uLow = uMin * wide, uHigh = uMax * wide;
    const float vLow = vMin * high, vHigh = vMax * high;
    // A corner of a part: its texture coordinate, and its place by where that lies between the quad's
    // edges. A coordinate on the quad's edge is the quad's own, so the parts' outline is the quad's.
    auto fraction = [](float x, float lowTexel, float highTexel, float lowCoordinate, float highCoordinate,
                       float from, float to, float scale) {
        const float c = x <= lowTexel ? lowCoordinate : x >= highTexel ? highCoordinate : x / scale;
        return std::pair<float, float>(c, (c - from) / (to - from));
    };
    // Exactly the quad's own at 0 and 1.
    auto between = [](float a, float b, float t) { return (1 - t) * a + t * b; };
    auto corner = [&](float s, float t, float u, float v) {
        return QuadVertex{between(q.bl.x, q.br.x, s), between(q.bl.y, q.tl.y, t), q.bl.color, u, v};
    };
    // Opaque parts first, together, then the rest: the parts do not overlap, so their order is free.
    for (const bool opaquePass : {true, false}) {
        for (const TexelCoverage::Region& r : coverage.regions()) {
            const bool opaque = opaqueColour && r.kind == TexelCoverage::Kind::Opaque;
            if (opaque != opaquePass) continue;
            const float x0 = std::max(static_cast<float>(r.x0), uLow),
                        x1 = std::min(static_cast<float>(r.x1), uHigh);
            const float y0 = std::max(static_cast<float>(r.y0), vLow),
                        y1 = std::min(static_cast<float>(r.y1), vHigh);
            if (x0 >= x1 || y0 >= y1) continue;
            const auto [ua, sa] = fraction(x0, uLow, uHigh, uMin, uMax, q.bl.u, q.br.u, wide);
            const auto [ub, sb] = fraction(x1, uLow, uHigh, uMin, uMax, q.bl.u, q.br.u, wide);
            const auto [va, ta] = fraction(y0, vLow, vHigh, vMin, vMax, q.bl.v, q.tl.v, high);
            const auto [vb, tb] = fraction(y1, vLow, vHigh, vMin, vMax, q.bl.v, q.tl.v, high);
            // Corners in the quad's own order, so that the part faces as the quad does.
            const float sLeft = uRises ? sa : sb, sRight = uRises ? sb : sa;
            const float uLeft = uRises ? ua : ub, uRight = uRises ? ub : ua;
            const float tBottom = vRises ? ta : tb, tTop = vRises ? tb : ta;
            const float vBottom = vRises ? va : vb, vTop = vRises ? vb : va;
            const Quad part{corner(sLeft, tBottom, uLeft, vBottom), corner(sRight, tBottom, uRight, vBottom),
                            corner(sLeft, tTop, uLeft, vTop), corner(sRight, tTop, uRight, vTop)};
            queue(part, texture->getName(), texture, nullptr, blend, white, opaque, exact, true);
        }
    }
    return true;
}

void Renderer::flush() {
    State& s = *state_;
    if (s.quads.empty()) {
        s.batches.clear();
        return;
    }
    if (!s.indexBuffer) {
        std::vector<GLushort> indices(kMaxQuads * 6);
        for (size_t q = 0; q < kMaxQuads; ++q) {
            const GLushort v = static_cast<GLushort>(q * 4);
            const GLushort quadIndices[6] = {v,
                                             static_cast<GLushort>(v + 1),
                                             static_cast<GLushort>(v + 2),
                                             static_cast<GLushort>(v + 3),
                                             static_cast<GLushort>(v + 2),
                                             static_cast<GLushort>(v + 1)};
            std::memcpy(&indices[q * 6], quadIndices, sizeof quadIndices);
        }
        glGenBuffers(1, &s.indexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.indexBuffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)),
                     indices.data(), GL_STATIC_DRAW);
    }
    const float* projection = s.fallbackProjection;
    if (!s.targets.empty()) {
        projection = s.targets.back().projection;
    } else {
        GLint viewport[4] = {0, 0, 1, 1};
        glGetIntegerv(GL_VIEWPORT, viewport);
        orthographic(static_cast<float>(viewport[2]), static_cast<float>(viewport[3]), s.fallbackProjection);
    }

    pointAttributesAt(s.quads.data(), s.quads.size() * sizeof(Quad), s.vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.indexBuffer);

    // Looked up per flush, not kept: the cache may be purged and rebuilt between frames.
    ShaderCache* shaders = ShaderCache::getInstance();
    GLProgram* textureProgram = shaders->getProgram(ShaderCache::kPositionTextureColor);
    if (!textureProgram) {
        // They belong to loading time; better late than a blank frame.
        HW_LOGW("renderer: the standard programs were not loaded before drawing; loading them now");
        shaders->loadDefaultPrograms();
        textureProgram = shaders->getProgram(ShaderCache::kPositionTextureColor);
    }
    GLProgram* colorProgram = shaders->getProgram(ShaderCache::kPositionColor);
    GLProgram* whiteProgram = shaders->getProgram(ShaderCache::kPositionTexture);
    if (!whiteProgram) whiteProgram = textureProgram;
    GLProgram* lastProgram = nullptr;
    for (const Batch& batch : s.batches) {
        GLProgram* program = batch.program;
        if (!program) program = batch.texture ? (batch.white ? whiteProgram : textureProgram) : colorProgram;
        if (!program) {
            if (!s.loggedMissingProgram) HW_LOGE("renderer: the standard programs are not loaded");
            s.loggedMissingProgram = true;
            continue;
        }
        if (batch.texture && GLStateCache::bindTexture2D(batch.texture)) ++stats_.textureSwitches;
        if (program != lastProgram) {
            program->setStandardUniforms(projection);
            lastProgram = program;
        }
        if (batch.opaque) {
            GLStateCache::disableBlending();
        } else {
            GLStateCache::blendFunc(batch.blend.src, batch.blend.dst);
        }
        // Nearest sampling is cheaper on a software renderer and, texel for pixel, gives the same pixels.
        // The filter stays as set until the texture is drawn the other way.
        const bool nearest = batch.nearest;
        if (batch.linear) GLStateCache::textureFilter(batch.texture, nearest ? GL_NEAREST : GL_LINEAR);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quadCount * 6), GL_UNSIGNED_SHORT,
                       reinterpret_cast<const void*>(batch.firstQuad * 6 * sizeof(GLushort)));
        if (recording_) {
            RecordedDraw draw{batch.texture, program,      batch.blend, !batch.opaque,
                              nearest,       batch.linear, {},          {}};
            std::memcpy(draw.projection, projection, sizeof draw.projection);
            draw.quads.assign(
                s.quads.begin() + static_cast<std::ptrdiff_t>(batch.firstQuad),
                s.quads.begin() + static_cast<std::ptrdiff_t>(batch.firstQuad + batch.quadCount));
            recording_->push_back(std::move(draw));
        }
        ++stats_.drawCalls;
    }
    s.quads.clear();
    s.batches.clear();
}

void Renderer::addWarmUp(const std::string& name, std::function<void()> step) {
    for (const ExtraWarmUp& added : extraWarmUps_)
        if (added.name == name) return;
    extraWarmUps_.push_back({name, std::move(step)});
}

bool Renderer::warmUpNext() {
    const size_t total = kOwnWarmUps + extraWarmUps_.size();
    if (warmedUp_ >= total) return false;
    flush();
    const size_t next = warmedUp_++;
    GLint screen = 0, viewport[4] = {0, 0, 1, 1};
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &screen);
    glGetIntegerv(GL_VIEWPORT, viewport);
    if (next < kOwnWarmUps) {
        drawOwnWarmUp(next, static_cast<GLuint>(screen));
    } else if (const std::function<void()>& step = extraWarmUps_[next - kOwnWarmUps].step) {
        step();
        flush();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(screen));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    glDisable(GL_BLEND);
    invalidateStateCache();
    return warmedUp_ < total;
}

void Renderer::drawOwnWarmUp(size_t index, GLuint screen) {
    ShaderCache* shaders = ShaderCache::getInstance();
    size_t shapeIndex = 0;
    if (index >= kWarmUpVariantCount) {
        index -= kWarmUpVariantCount;
        shapeIndex = 1 + index / kTexturedVariants;
        index = kColourVariants + index % kTexturedVariants;
    }
    const WarmUpVariant& v = kWarmUpVariants[index];
    const WarmUpShape& shape = kWarmUpShapes[shapeIndex];
    static const uint8_t kTexels[4 * 4 * 4] = {255, 255, 255, 255, 128, 128, 128, 128,
                                               255, 255, 255, 255, 0,   0,   0,   0};
    GLuint texture = 0, target = 0, framebuffer = 0;
    glGenTextures(1, &texture);
    glGenTextures(1, &target);
    glGenFramebuffers(1, &framebuffer);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, target);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 8, 8, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target, 0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, shape.wide, shape.high, 0, GL_RGBA, GL_UNSIGNED_BYTE, kTexels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    static const float kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    const QuadVertex corners[4] = {{-1, -1, {255, 255, 255, 255}, 0, 1},
                                   {1, -1, {255, 255, 255, 255}, 1, 1},
                                   {-1, 1, {255, 255, 255, 255}, 0, 0},
                                   {1, 1, {255, 255, 255, 255}, 1, 0}};
    pointAttributesAt(corners, sizeof corners, state_->vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    if (GLProgram* program = shaders->getProgram(v.program)) {
        glBindFramebuffer(GL_FRAMEBUFFER, v.offscreen ? framebuffer : screen);
        glViewport(0, 0, 8, 8);
        program->setStandardUniforms(kIdentity);
        if (v.blend == kBlendOff) {
            glDisable(GL_BLEND);
        } else {
            glEnable(GL_BLEND);
            glBlendFunc(v.blend.src, v.blend.dst);
        }
        setFilter(v.filter);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &texture);
    glDeleteTextures(1, &target);
}

void Renderer::invalidateStateCache() {
    GLStateCache::invalidate();
    // After a context loss the buffers' names are dead (the new context may have given the same numbers
    // to other objects): make new ones on the next flush.
    if (state_->buffersGeneration != GLStateCache::contextGeneration()) {
        state_->indexBuffer = 0;
        state_->vertexBuffer = 0;
        state_->buffersGeneration = GLStateCache::contextGeneration();
    }
}

}  // namespace engine
