#pragma once
// The quad batcher. Consecutive quads with the same texture, program and blend function are drawn with
// one draw call. Vertices are transformed on the CPU; the program gets only the projection as its
// model-view-projection matrix. Per-frame counters let tests and benchmarks see the work done.
//
// A quad whose program is not the standard one is drawn at once (after flushing what is pending), so
// uniforms its owner set just before drawing apply to exactly that quad.
#include <GLES2/gl2.h>

#include <cstdint>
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

struct RenderStats {
    unsigned int drawCalls = 0;
    unsigned int quads = 0;
    unsigned int textureSwitches = 0;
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
    const AffineTransform& currentTransform() const;

    // Queues a quad (vertices already in target space). texture may be null (colour only).
    void drawQuad(const Quad& quad, Texture2D* texture, GLProgram* program, const BlendFunc& blend);
    // Draws everything pending.
    void flush();
    // Forget cached GL state (texture, program, blend): after someone called GL directly or a context loss.
    void invalidateStateCache();

    // Counters since the last resetStats (the director resets them at the start of each drawn frame).
    const RenderStats& getStats() const { return stats_; }
    void resetStats() { stats_ = {}; }

    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

private:
    struct State;
    State* state_;
    RenderStats stats_;
};

}  // namespace engine
