/*
 * Builds the shader text for each combination of inputs by putting defines in front of one shared
 * body. Each of the two getters fills its own table on the first call and afterwards only indexes
 * it, so the pointers handed out stay valid.
 */
#include "engine/render/StandardShaders.h"

#include <array>
#include <string>

namespace engine {

namespace {

const char* const kVertexBody = R"(
attribute vec4 a_position;
uniform mat4 u_MVPMatrix;
#ifdef WITH_COLOR
attribute vec4 a_color;
varying vec4 v_fragmentColor;
#endif
#ifdef WITH_TEXTURE
attribute vec2 a_texCoord;
varying vec2 v_texCoord;
#endif
void main() {
    gl_Position = u_MVPMatrix * a_position;
#ifdef WITH_COLOR
    v_fragmentColor = a_color;
#endif
#ifdef WITH_TEXTURE
    v_texCoord = a_texCoord;
#endif
}
)";

// Colour and texel are multiplied, so two premultiplied values give a premultiplied result, and
// opaque white leaves the texel as it is. The last branch is the texture-only case.
const char* const kFragmentBody = R"(
precision mediump float;
#ifdef WITH_COLOR
varying vec4 v_fragmentColor;
#endif
#ifdef WITH_TEXTURE
varying vec2 v_texCoord;
uniform sampler2D CC_Texture0;
#endif
void main() {
#if defined(WITH_COLOR) && defined(WITH_TEXTURE)
    gl_FragColor = v_fragmentColor * texture2D(CC_Texture0, v_texCoord);
#elif defined(WITH_COLOR)
    gl_FragColor = v_fragmentColor;
#else
    gl_FragColor = texture2D(CC_Texture0, v_texCoord);
#endif
}
)";

// The defines must come before the body, whose #ifdef lines test them: inputs 3 gives both, inputs
// 1 only WITH_COLOR.
std::string withDefines(int inputs, const char* body) {
    std::string source;
    if (inputs & StandardShaders::kColor) source += "#define WITH_COLOR\n";
    if (inputs & StandardShaders::kTexture) source += "#define WITH_TEXTURE\n";
    return source + body;
}

// The sources by their inputs, 1 to 3 (0 stays empty).
std::array<std::string, 4> allInputs(const char* body) {
    std::array<std::string, 4> table;
    for (int inputs = 1; inputs < 4; ++inputs) table[static_cast<size_t>(inputs)] = withDefines(inputs, body);
    return table;
}

}  // namespace

const char* StandardShaders::vertexSource(int inputs) {
    static const std::array<std::string, 4> table = allInputs(kVertexBody);
    // The mask keeps the index within the four entries; 0 yields an empty source.
    return table[static_cast<size_t>(inputs & 3)].c_str();
}

const char* StandardShaders::fragmentSource(int inputs) {
    static const std::array<std::string, 4> table = allInputs(kFragmentBody);
    return table[static_cast<size_t>(inputs & 3)].c_str();
}

}  // namespace engine
