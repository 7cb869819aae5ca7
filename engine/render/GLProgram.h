#pragma once
// A linked GLSL ES program. Attributes are bound before linking: "a_position" 0, "a_color" 1,
// "a_texCoord" 2. The engine's standard uniforms: "u_MVPMatrix" (mat4) and the sampler "CC_Texture0"
// (unit 0). Compile and link errors are logged with the shader's log.
#include <GLES2/gl2.h>

#include <string>
#include <unordered_map>

#include "engine/base/Ref.h"

namespace engine {

class GLProgram : public Ref {
public:
    enum Attribute : GLuint { kPosition = 0, kColor = 1, kTexCoord = 2 };
    static constexpr const char* kStandardVertexShader = "standard position-texture-colour";

    // An autoreleased program compiled from the two sources (not linked yet), or null (logged). When the
    // program binary cache keeps a binary of the same sources, the program is loaded from it instead and
    // is linked already (link() then only answers true).
    static GLProgram* createWithSources(const char* vertexSource, const char* fragmentSource);
    // The engine's standard position-texture-colour vertex shader: applies u_MVPMatrix to a_position and
    // passes a_color as v_fragmentColor and a_texCoord as v_texCoord.
    static const char* standardVertexSource();
    static const char* standardFragmentSource();
    ~GLProgram() override;

    // Binds the standard attributes, links; false (logged) on failure.
    bool link();
    // Looks up the standard uniforms again (after linking).
    void updateUniforms();
    // Makes the program current (glUseProgram, cached).
    void use();
    GLuint getProgram() const { return program_; }
    // True when the program came from the program binary cache rather than from compiling its sources.
    bool isFromBinary() const { return linkedFromBinary_; }
    // -1 when the program has no such uniform. Cached per name.
    GLint getUniformLocation(const std::string& name);
    // Sets u_MVPMatrix (column-major 4x4) and CC_Texture0 = 0; the engine calls it before drawing.
    void setStandardUniforms(const float* mvp);
    // Re-creates the GL objects from the kept sources after the context was lost.
    bool reload();

private:
    GLProgram() = default;
    bool build(const std::string& vertexSource, const std::string& fragmentSource);
    bool compile(const char* vertexSource, const char* fragmentSource);
    std::string recipe() const;
    GLuint program_ = 0;
    bool linkedFromBinary_ = false;
    std::string vertexSource_, fragmentSource_;
    std::unordered_map<std::string, GLint> uniforms_;
    GLint mvpLocation_ = -1;
    GLint sampler0Location_ = -1;
};

}  // namespace engine
