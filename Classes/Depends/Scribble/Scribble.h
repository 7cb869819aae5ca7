#pragma once
// The brush that rubs a picture off a surface (or paints it in), dab by dab.
//
// A dab draws the brush sprite into a render texture through a program of its own with two textures:
// the brush texture (unit 0) says where the dab lands (its shape; only its alpha is read, as a mask),
// the target texture (unit 1), the picture the surface shows, says what lands there. With the erase
// blend the dab removes the surface's pixels where the brush covers the target; with the paint blend it
// copies the target's pixels into the surface.
//
// The program is shared by every brush through the engine's shader cache under kShaderName.
#include <vector>

#include "engine/base/Point.h"
#include "engine/base/Size.h"

namespace engine {
class GLProgram;
class RenderTexture;
class Sprite;
class Texture2D;
}  // namespace engine

enum ScribbleBrushType {
    // (ONE, ONE_MINUS_SRC_ALPHA): target pixels are written into the surface.
    ScribbleBrushTypePaint = 0,
    // (ZERO, ONE_MINUS_SRC_ALPHA): surface pixels are multiplied by (1 - dab alpha).
    ScribbleBrushTypeErase = 1,
};

class Scribble {
public:
    // The name the brush program is cached under.
    static constexpr const char* kShaderName = "ShaderScribbleBrush";
    // The program's fragment source.
    static const char* fragmentSource();

    // Takes a counted reference to `brush` (not null). The brush is never added to a scene; it is only
    // drawn inside a surface's begin/end.
    explicit Scribble(engine::Sprite* brush);
    ~Scribble();
    Scribble(const Scribble&) = delete;
    Scribble& operator=(const Scribble&) = delete;

    engine::Sprite* getBrush() const { return brush; }
    ScribbleBrushType getBrushType() const { return brushType; }

    // Builds the program from the engine's standard vertex shader and `fragment`, links it and caches it
    // under kShaderName (the cache holds it). Null (logged) when it does not compile or link.
    static engine::GLProgram* loadDefaultShader(const char* fragment);
    // The brush program from the shader cache, built and cached first if it is not there. For an idle
    // frame before the first brush is made: building it costs a software renderer a millisecond or more.
    static engine::GLProgram* brushProgram();
    // Puts the brush program on the brush sprite and its subtree, then sets brush alpha test 0, target
    // alpha test 0.1, solid dabs and the brush size. A brush already using the program is left as it is.
    void setBrushShader();
    // Stores the type and gives the brush sprite the type's blend function (other values: blend kept).
    void setBrushType(ScribbleBrushType type);
    // Alpha thresholds, 0..1 (outside it is logged and applied all the same). A brush pixel must have an
    // alpha above the brush threshold, the target pixel under it an alpha above the target threshold.
    void setBrushAlphaTestValue(float value);
    void setTargetAlphaTestValue(float value);
    // Solid dabs, or dabs whose alpha fades with the distance from the brush texture's origin corner.
    void setTargetSolid(bool solid);
    // Shows the whole of `texture` on the brush sprite.
    void setBrush(engine::Texture2D* texture);
    // The brush sprite's content size (points) to the program.
    void setBrushTexSize();
    // The target's content size (points) to the program.
    void setTargetTexureSize(const engine::Size& size);
    // Binds the target texture to unit 1 for the program.
    void setTargetTexture(engine::Texture2D* texture);
    // Where the brush quad's top-left corner falls in the target's texture, for a dab at `p` (points in
    // the surface's drawing space). `brushSprite` is not read: this brush's own sprite is used.
    void setPaintPosition(engine::Sprite* target, engine::Sprite* brushSprite, const engine::Point& p);

    // Dabs at world points: one; a stroke from `from` towards `to` (see strokePoints); a list, in order,
    // within one begin/end of the surface.
    void paint(engine::Sprite* target, engine::RenderTexture* surface, const engine::Point& point);
    void paint(engine::Sprite* target, engine::RenderTexture* surface, const engine::Point& from,
               const engine::Point& to);
    void paint(engine::Sprite* target, engine::RenderTexture* surface,
               const std::vector<engine::Point>& points);

    // Dab spacing along a stroke, in points: a quarter of the brush's scaled width, truncated. A brush
    // narrower than 4 points would give 0, which is taken as 1 so that a stroke always moves on.
    int strokeStep() const;
    // The dabs of a stroke: from + (to - from) * (i / d) for i = 0, step, 2 step, ... while i < int(d),
    // d being the distance. `to` itself is never a dab (the next stroke starts there); points less than
    // 1 apart give none. A step below 1 is taken as 1.
    static std::vector<engine::Point> strokePoints(const engine::Point& from, const engine::Point& to,
                                                   int step);

    // Opts the surface out of saving and restoring its pixels around a trip to the background.
    static void removeTargetObserver(engine::RenderTexture* surface);
    // Linear resp. nearest filtering of the surface's display texture.
    static void antiAliasing(engine::RenderTexture* surface);
    static void disAntiAliasing(engine::RenderTexture* surface);

private:
    // The cached brush program made current, or null (logged) when it was never loaded.
    engine::GLProgram* useProgram(const char* operation) const;
    void drawDab(engine::Sprite* target, engine::RenderTexture* surface, const engine::Point& worldPoint);

    engine::Sprite* brush;
    ScribbleBrushType brushType = ScribbleBrushTypePaint;
    // The brush program's settings, kept to be set again in a new GL context.
    float brushAlpha_ = 0;
    float targetAlpha_ = 0.1f;
    bool solid_ = true;
};
