/*
 * Draws brush-shaped dabs of a target picture into a render texture through one cached GL program.
 * A stroke becomes a list of world points; the target's size and texture are set once for the
 * list, then each point is converted, given its texture corner and drawn between the surface's
 * begin and end. Settings live twice, as fields here and as uniforms in the program, and since
 * brushes share that program, the uniforms set last apply to whichever brush draws next. The
 * program must be in the shader cache before a setter can reach its uniforms.
 */
#include "Depends/Scribble/Scribble.h"

#include <GLES2/gl2.h>

#include <cmath>
#include <utility>

#include "engine/base/Log.h"
#include "engine/event/EngineNotifications.h"
#include "engine/event/NotificationCenter.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLStateCache.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

// Uniform names as the fragment source spells them (the "v_" ones are uniforms, not varyings).
const char* const kTargetSampler = "CC_Texture1";
const char* const kBrushAlpha = "CC_alpha_value";
const char* const kTargetAlpha = "CC_alpha_value1";
const char* const kTargetCorner = "v_texCoord1";
const char* const kBrushSize = "v_texSize";
const char* const kTargetSize = "v_texSize1";
const char* const kSolid = "v_solid";

// The sampling point c is the brush quad's corner in the target plus the offset inside the brush,
// scaled by brush size over target size. With a corner at 0.4, a brush 100 wide and a target 400
// wide, the brush's middle (0.5) reads the target at 0.4 + 0.5 * 100 / 400 = 0.525. Both tests
// discard on equality, so a threshold of 0 still drops fully transparent pixels.
const char* const kFragmentSource = R"(
#ifdef GL_ES
precision highp float;
#endif
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D CC_Texture0;
uniform sampler2D CC_Texture1;
uniform float CC_alpha_value;
uniform float CC_alpha_value1;
uniform vec2 v_texCoord1;
uniform vec2 v_texSize;
uniform vec2 v_texSize1;
uniform bool v_solid;
void main() {
    vec4 brush = texture2D(CC_Texture0, v_texCoord);
    if (brush.a <= CC_alpha_value) discard;
    vec2 c = (v_texCoord1 * v_texSize1 + v_texCoord * v_texSize) / v_texSize1;
    vec4 t = texture2D(CC_Texture1, c);
    if (t.a <= CC_alpha_value1) discard;
    vec4 colour = t * v_fragmentColor;
    if (!v_solid) colour.a *= length(v_texCoord) / 2.0;
    gl_FragColor = colour;
}
)";

// Only reports: the caller goes on with the value as given. A NaN fails both comparisons, so it is
// logged as well. The line in the log is the caller's.
void checkAlpha(float value, const char* operation, int line) {
    if (value >= 0.0f && value <= 1.0f) return;
    HW_LOG("Apha value must in [0.0,1.0]");
    HW_LOGE("%s %s %d", __FILE_NAME__, operation, line);
}

// Walks the subtree depth first, the node itself before its children; a null child ends the loop
// for that node.
void setProgramOnTree(Node* node, GLProgram* program) {
    node->setShaderProgram(program);
    for (Node* child : node->getChildren()) {
        if (!child) break;
        setProgramOnTree(child, program);
    }
}

// The sprites of a subtree with their blend functions, to put back after a dab.
void collectBlends(Node* node, std::vector<std::pair<Sprite*, BlendFunc>>& out) {
    // A node that is not a sprite adds no entry, but its children are still searched.
    if (auto* sprite = dynamic_cast<Sprite*>(node)) out.emplace_back(sprite, sprite->getBlendFunc());
    for (Node* child : node->getChildren()) {
        if (!child) break;
        collectBlends(child, out);
    }
}

}  // namespace

const char* Scribble::fragmentSource() {
    return kFragmentSource;
}

Scribble::Scribble(Sprite* brushSprite) : brush(brushSprite) {
    safeRetain(brush);
    // A new GL context rebuilds the brush program with its uniforms at zero: set them again.
    TextureCache::getInstance()->addReloadListener(this, [this] {
        // Each setter writes its stored field back and makes the program current before touching
        // the uniform. The target's size, texture and corner are not set here because paint and
        // drawDab set them again before a dab is drawn.
        setBrushAlphaTestValue(brushAlpha_);
        setTargetAlphaTestValue(targetAlpha_);
        setTargetSolid(solid_);
        setBrushTexSize();
    });
}

Scribble::~Scribble() {
    // The listener captures this, so it has to be gone before the object is.
    TextureCache::getInstance()->removeReloadListener(this);
    safeRelease(brush);
}

GLProgram* Scribble::loadDefaultShader(const char* fragment) {
    GLProgram* program = GLProgram::createWithSources(GLProgram::standardVertexSource(), fragment);
    if (!program || !program->link()) {
        HW_LOGE("scribble: the brush program cannot be built");
        return nullptr;
    }
    // Uniform locations exist only once a program is linked, so this has to follow link().
    program->updateUniforms();
    // The GL error flag keeps an earlier error until it is read, so the one logged here may come
    // from a call before this method. It does not stop the program from being cached.
    const GLenum error = glGetError();
    if (error != GL_NO_ERROR) {
        HW_LOGE("OpenGL error 0x%04X in %s %s %d\n", error, __FILE_NAME__, __func__, __LINE__);
    }
    ShaderCache::getInstance()->addProgram(program, kShaderName);
    return program;
}

GLProgram* Scribble::brushProgram() {
    GLProgram* program = ShaderCache::getInstance()->getProgram(kShaderName);
    return program ? program : loadDefaultShader(kFragmentSource);
}

void Scribble::setBrushShader() {
    GLProgram* program = brushProgram();
    // The program is loaded here first because the setters below only look it up in the cache. The
    // early return also keeps thresholds changed since the first call from being reset to the
    // defaults below.
    if (!program || !brush || brush->getShaderProgram() == program) return;
    setProgramOnTree(brush, program);
    setBrushAlphaTestValue(0);
    setTargetAlphaTestValue(0.1f);
    setTargetSolid(true);
    setBrushTexSize();
}

void Scribble::setBrushType(ScribbleBrushType type) {
    brushType = type;
    if (!brush) return;
    // The erase blend set here is the one drawDab draws with. For paint, drawDab swaps in a
    // replacing blend for each dab and then puts this one back.
    switch (type) {
        case ScribbleBrushTypePaint:
            brush->setBlendFunc({GL_ONE, GL_ONE_MINUS_SRC_ALPHA});
            break;
        case ScribbleBrushTypeErase:
            brush->setBlendFunc({GL_ZERO, GL_ONE_MINUS_SRC_ALPHA});
            break;
        default:
            break;
    }
}

GLProgram* Scribble::useProgram(const char* operation) const {
    GLProgram* program = ShaderCache::getInstance()->getProgram(kShaderName);
    if (!program) {
        HW_LOGW("scribble: %s before the brush program was loaded", operation);
        return nullptr;
    }
    // glUniform calls write to the current program, so each setter comes through here before it
    // sets a value.
    program->use();
    return program;
}

void Scribble::setBrushAlphaTestValue(float value) {
    checkAlpha(value, __func__, __LINE__);
    // Stored before the program is looked up, so the value is kept for the reload listener even
    // when no program is loaded yet.
    brushAlpha_ = value;
    if (GLProgram* program = useProgram(__func__))
        glUniform1f(program->getUniformLocation(kBrushAlpha), value);
}

void Scribble::setTargetAlphaTestValue(float value) {
    checkAlpha(value, __func__, __LINE__);
    targetAlpha_ = value;
    if (GLProgram* program = useProgram(__func__))
        glUniform1f(program->getUniformLocation(kTargetAlpha), value);
}

void Scribble::setTargetSolid(bool solid) {
    solid_ = solid;
    if (GLProgram* program = useProgram(__func__))
        glUniform1i(program->getUniformLocation(kSolid), solid ? 1 : 0);
}

void Scribble::setBrush(Texture2D* texture) {
    if (!brush || !texture) return;
    const Size size = texture->getContentSize();
    brush->setDisplayFrame(SpriteFrame::create(texture, Rect(0, 0, size.width, size.height)));
    // Comes after the new frame, since the size is read from the sprite and not from the texture.
    setBrushTexSize();
}

void Scribble::setBrushTexSize() {
    if (!brush) return;
    const Size size = brush->getContentSize();
    if (GLProgram* program = useProgram(__func__))
        glUniform2f(program->getUniformLocation(kBrushSize), size.width, size.height);
}

void Scribble::setTargetTexureSize(const Size& size) {
    if (GLProgram* program = useProgram(__func__))
        glUniform2f(program->getUniformLocation(kTargetSize), size.width, size.height);
}

void Scribble::setTargetTexture(Texture2D* texture) {
    GLProgram* program = useProgram(__func__);
    if (!program || !texture) return;
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, texture->getName());
    // The engine's own binds go to unit 0 and activate it themselves; leave it active for anyone else.
    glActiveTexture(GL_TEXTURE0);
    // The sampler takes the number of the texture unit, not the texture's name. The uniform goes
    // to the program that useProgram made current above.
    glUniform1i(program->getUniformLocation(kTargetSampler), 1);
}

void Scribble::setPaintPosition(Sprite* target, Sprite* /*brushSprite*/, const Point& p) {
    if (!target || !brush) return;
    const Point tp = target->getPosition();
    const double tw = target->getContentSize().width;
    const double th = target->getContentSize().height;
    const double bw = brush->getContentSize().width;
    const double bh = brush->getContentSize().height;
    const double u = (double(p.x) - tp.x + 0.5 * tw - 0.5 * bw) / tw;
    const double v = 1.0 - (double(p.y) - tp.y + 0.5 * th + 0.5 * bh) / th;
    if (GLProgram* program = useProgram(__func__))
        glUniform2f(program->getUniformLocation(kTargetCorner), static_cast<float>(u), static_cast<float>(v));
}

void Scribble::paint(Sprite* target, RenderTexture* surface, const Point& point) {
    paint(target, surface, std::vector<Point>{point});
}

void Scribble::paint(Sprite* target, RenderTexture* surface, const Point& from, const Point& to) {
    // A move shorter than 1 point yields an empty list, and the list overload then returns without
    // opening the surface.
    paint(target, surface, strokePoints(from, to, strokeStep()));
}

void Scribble::paint(Sprite* target, RenderTexture* surface, const std::vector<Point>& points) {
    if (!target || !surface || !brush || points.empty()) return;
    setTargetTexureSize(target->getContentSize());
    setTargetTexture(target->getTexture());
    surface->begin();
    for (const Point& point : points) drawDab(target, surface, point);
    surface->end();
}

void Scribble::drawDab(Sprite* target, RenderTexture* surface, const Point& worldPoint) {
    Sprite* display = surface->getSprite();
    // The display sprite is drawn by the surface without being its child: go through the surface's space.
    Point p = display->getParent() == surface
                  ? display->convertToNodeSpace(worldPoint)
                  : display->parentToNodeTransform().apply(surface->convertToNodeSpace(worldPoint));
    // The display sprite is turned over (a framebuffer's rows run bottom-up): its space is mirrored.
    p.y = display->getContentSize().height - p.y;
    // The corner and the sprite position take the same mirrored point; if they differed, the
    // copied pixels would shift against the target picture.
    setPaintPosition(target, brush, p);
    brush->setPosition(p);
    if (brushType != ScribbleBrushTypePaint) {
        brush->visit();
        return;
    }
    // Paint type replaces the surface's pixels: the renderer sets each sprite's own blend function when it
    // draws, so the replacing blend goes on the brush's sprites for this dab and comes off after it.
    std::vector<std::pair<Sprite*, BlendFunc>> blends;
    collectBlends(brush, blends);
    for (auto& [sprite, blend] : blends) sprite->setBlendFunc({GL_ONE, GL_ZERO});
    brush->visit();
    for (auto& [sprite, blend] : blends) sprite->setBlendFunc(blend);
    // Leaves the cached blend state at premultiplied-alpha blending instead of the dab's replacing
    // one.
    GLStateCache::blendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// A brush 100 points wide at scale 0.5 gives 12.5, so dabs are 12 points apart. A negative scale
// also ends up as 1.
int Scribble::strokeStep() const {
    if (!brush) return 1;
    const double scaled = double(brush->getContentSize().width) * 0.25 * double(brush->getScaleX());
    const int step = static_cast<int>(scaled);
    return step < 1 ? 1 : step;
}

std::vector<Point> Scribble::strokePoints(const Point& from, const Point& to, int step) {
    std::vector<Point> points;
    const float d = from.getDistance(to);
    if (!(d >= 1.0f)) return points;  // also a NaN distance
    const int n = static_cast<int>(d);
    if (step < 1) step = 1;
    const Point delta = to - from;
    // From (0, 0) to (10, 0) with step 4, d is 10 and i takes 0, 4 and 8, so the dabs fall at x =
    // 0, 4 and 8.
    for (int i = 0; i < n; i += step) points.push_back(from + delta * (static_cast<float>(i) / d));
    return points;
}

void Scribble::removeTargetObserver(RenderTexture* surface) {
    if (!surface) return;
    NotificationCenter* center = NotificationCenter::getInstance();
    center->removeObserver(surface, EngineNotifications::comeToBackground);
    center->removeObserver(surface, EngineNotifications::comeToForeground);
}

void Scribble::antiAliasing(RenderTexture* surface) {
    if (surface && surface->getTexture()) surface->getTexture()->setAntiAliasTexParameters();
}

void Scribble::disAntiAliasing(RenderTexture* surface) {
    if (surface && surface->getTexture()) surface->getTexture()->setAliasTexParameters();
}
