#pragma once
// The quad batcher. Consecutive quads with the same texture, program and blend function are drawn with
// one draw call. Vertices are transformed on the CPU; the program gets only the projection as its
// model-view-projection matrix. Per-frame counters let tests and benchmarks see the work done.
//
// A quad whose program is not the standard one is drawn at once (after flushing what is pending), so
// uniforms its owner set just before drawing apply to exactly that quad.
#include <GLES2/gl2.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Size.h"
#include "engine/render/BlendFunc.h"

namespace engine {

class GLProgram;
class Texture2D;

// One vertex: position (points in the target's space), colour (premultiplied RGBA), texture coordinate.
struct QuadVertex {
    float x, y;
    Color4B color;
    float u, v;
};
// Corners in the order bottom-left, bottom-right, top-left, top-right.
struct Quad {
    QuadVertex bl, br, tl, tr;
};

// Whether each pixel of a quad shows exactly one whole texel (upright, on whole pixels, unscaled): then
// nearest sampling gives the same pixels as linear. Unknown: the renderer works it out itself.
enum class TexelExact : uint8_t { Unknown, Yes, No };

// From a target's points to the framebuffer's pixels: pixel = offset + point * scale.
struct PixelMapping {
    float scale[2] = {1, 1};
    float offset[2] = {0, 0};
    bool operator==(const PixelMapping& o) const {
        return scale[0] == o.scale[0] && scale[1] == o.scale[1] && offset[0] == o.offset[0] &&
               offset[1] == o.offset[1];
    }
};

struct RenderStats {
    unsigned int drawCalls = 0;
    unsigned int quads = 0;
    unsigned int textureSwitches = 0;
};

// One draw call as the renderer issued it, kept for a benchmark that replays frames as plain GL.
struct RecordedDraw {
    GLuint texture = 0;
    GLProgram* program = nullptr;  // the program actually used
    BlendFunc blend;
    bool blending = true;  // false: drawn without blending (opaque quads)
    bool nearest = false;  // sampled nearest for this draw
    bool linear = false;   // the texture filters linearly: sampled so where not nearest
    float projection[16] = {};
    std::vector<Quad> quads;
};

class Renderer {
public:
    // Starts drawing into a target of `size` points (the window, or a render texture).
    // Renderers nest: a render texture's begin pushes a target, end pops it.
    void pushTarget(const Size& size, float pixelsPerPoint);
    void popTarget();
    // The transform stack used by Node::visit (top starts as identity for each target).
    void pushTransform(const AffineTransform& t);
    void popTransform();
    const AffineTransform& currentTransform() const {
        return topTransform_ ? *topTransform_ : kIdentityTransform;
    }

    // Queues a quad (vertices already in target space). texture may be null (colour only). A caller that
    // keeps its quad between frames can say once whether it is texel-exact (see isTexelExact).
    void drawQuad(const Quad& quad, Texture2D* texture, GLProgram* program, const BlendFunc& blend,
                  TexelExact exact = TexelExact::Unknown);
    // The current target's mapping to pixels (read from the viewport once per target).
    const PixelMapping& pixelMapping() { return topMapping_ ? *topMapping_ : readPixelMapping(); }
    // Whether `quad` of `texture` shows one whole texel per pixel under `mapping`.
    static bool isTexelExact(const Quad& quad, const Texture2D* texture, const PixelMapping& mapping);

    // Shortcuts that help a software rasterizer and give the same pixels (nearest sampling where each
    // pixel shows one whole texel; a texture-only program for opaque white quads; a large picture drawn
    // as its regions, skipping what is clear and copying what is opaque, see TexelCoverage: its parts'
    // texture coordinates may round otherwise than the whole quad's: a few levels of a colour where
    // neighbouring texels differ). On by default; a host on a GPU turns them off and draws plainly.
    void setSoftwareShortcuts(bool on) { softwareShortcuts_ = on; }
    bool softwareShortcuts() const { return softwareShortcuts_; }
    // Draws everything pending.
    void flush();
    // Forget cached GL state (texture, program, blend): after someone called GL directly or a context loss.
    void invalidateStateCache();
    // Draws one small quad with the next of the program, blend, filter and texture-shape combinations the
    // renderer uses (into the current framebuffer, or a render-texture-like one), so that a software driver
    // builds that shader variant now, in an idle frame, rather than in the frame that first needs it. Returns
    // false once every combination has been drawn, and every step added below has run. Leaves the
    // framebuffer's pixels undefined: call it before a frame's clear.
    bool warmUpNext();
    // Adds a step of the caller's own to the warm-up, run by warmUpNext once the renderer's own variants are
    // drawn (one step a call, in the order added): it builds, or draws once with, a program or state that a
    // later scene uses and the renderer does not know of. A step added after the warm-up ended runs at the
    // next call. A step under a name already added is not added again (a game launched twice in one
    // process adds its steps once).
    void addWarmUp(const std::string& name, std::function<void()> step);
    // While set, every draw call is also appended to `draws` (a benchmark's floor replays them).
    void setRecording(std::vector<RecordedDraw>* draws) { recording_ = draws; }

    // Counters since the last resetStats (the director resets them at the start of each drawn frame).
    const RenderStats& getStats() const { return stats_; }
    void resetStats() { stats_ = {}; }

    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

private:
    static constexpr AffineTransform kIdentityTransform{};
    // Points the two below at the top target's transform and mapping (null: none, or not read yet).
    void topChanged();
    const PixelMapping& readPixelMapping();
    const AffineTransform* topTransform_ = nullptr;
    const PixelMapping* topMapping_ = nullptr;
    // Whether a quad of `program` joins batches (one of the standard programs); the default one for a quad
    // of `texture` becomes null, as for a quad that named none.
    static bool batchable(GLProgram*& program, GLuint texture);
    // Adds a quad to the last batch, or starts one (another texture, program or blend; with
    // `keepOpaqueApart`, another opaqueness too).
    void queue(const Quad& quad, GLuint name, Texture2D* texture, GLProgram* program, const BlendFunc& blend,
               bool white, bool opaque, TexelExact exact, bool keepOpaqueApart);
    // A picture measured as mostly clear or opaque (its TexelCoverage), drawn as its regions: nothing
    // where it is clear, without blending where it and the quad's colour are opaque. False when the quad
    // is not one it can cut up (several colours, a turned or cut texture rectangle, a blend that changes
    // the pixels under clear texels).
    bool drawInParts(const Quad& quad, Texture2D* texture, const BlendFunc& blend, bool white,
                     TexelExact exact);
    struct State;
    State* state_;
    RenderStats stats_;
    bool softwareShortcuts_ = true;
    std::vector<RecordedDraw>* recording_ = nullptr;
    // Draws the renderer's own warm-up number `index`, into `screen` (the framebuffer bound when it was
    // asked for) or a small one of its own.
    void drawOwnWarmUp(size_t index, GLuint screen);
    struct ExtraWarmUp {
        std::string name;
        std::function<void()> step;
    };
    std::vector<ExtraWarmUp> extraWarmUps_;
    // Warm-ups done so far: the renderer's own first, then the added steps.
    size_t warmedUp_ = 0;
};

}  // namespace engine
