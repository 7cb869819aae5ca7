/*
 * Builds a GL program from two sources, from a kept binary when there is one, and keeps the
 * sources so that it can be built again in a new context. The order of calls matters:
 * createWithSources compiles or loads, link fixes the attribute locations, updateUniforms looks up
 * the standard uniforms, and then the program can draw. reload goes through the same steps by
 * itself.
 */
#include "engine/render/GLProgram.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/render/GLStateCache.h"
#include "engine/render/ProgramBinaryCache.h"
#include "engine/render/StandardShaders.h"

namespace engine {

namespace {

std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    // The length counts the closing NUL, so 1 is an empty log.
    if (length <= 1) return {};
    std::vector<char> text(static_cast<size_t>(length));
    if (isProgram) {
        glGetProgramInfoLog(object, length, nullptr, text.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, text.data());
    }
    std::string s(text.data());
    while (!s.empty() && (s.back() == '\n' || s.back() == '\0')) s.pop_back();
    return s;
}

// The attribute locations every program is linked with: with the sources, what a kept binary was built
// from.
constexpr const char* kBindings = "a_position 0, a_color 1, a_texCoord 2\n";

// Gives 0 on failure, which is no shader's name, and leaves nothing for the caller to delete.
GLuint compileShader(GLenum type, const char* source) {
    GLuint shader = glCreateShader(type);
    if (!shader) return 0;
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        HW_LOGE("shader: %s shader does not compile: %s", type == GL_VERTEX_SHADER ? "vertex" : "fragment",
                infoLog(shader, false).c_str());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

const char* GLProgram::standardVertexSource() {
    return StandardShaders::vertexSource(StandardShaders::kColor | StandardShaders::kTexture);
}
const char* GLProgram::standardFragmentSource() {
    return StandardShaders::fragmentSource(StandardShaders::kColor | StandardShaders::kTexture);
}

GLProgram* GLProgram::createWithSources(const char* vertexSource, const char* fragmentSource) {
    if (!vertexSource || !fragmentSource) return nullptr;
    auto* program = new GLProgram();
    // A failed program is not autoreleased yet, so it is deleted here.
    if (!program->build(vertexSource, fragmentSource)) {
        delete program;
        return nullptr;
    }
    program->autorelease();
    return program;
}

GLProgram::~GLProgram() {
    if (program_) {
        // GL may give this number to a later program; were it still remembered as current, use()
        // would skip binding the new one.
        GLStateCache::forgetProgram(program_);
        glDeleteProgram(program_);
    }
}

// The text a binary is stored and looked up by. The NUL keeps the sources apart: without it "ab"
// with "c" and "a" with "bc" would read the same.
std::string GLProgram::recipe() const {
    return kBindings + vertexSource_ + '\0' + fragmentSource_;
}

bool GLProgram::build(const std::string& vertexSource, const std::string& fragmentSource) {
    vertexSource_ = vertexSource;
    fragmentSource_ = fragmentSource;
    linkedFromBinary_ = false;
    program_ = glCreateProgram();
    if (program_ && ProgramBinaryCache::instance().load(program_, recipe())) {
        linkedFromBinary_ = true;
        return true;
    }
    // No kept binary, or one the driver refused: a fresh object, compiled from the sources.
    if (program_) glDeleteProgram(program_);
    // Cleared because compile may fail before it makes a new name, and the destructor would then
    // delete the old one again.
    program_ = 0;
    return compile(vertexSource_.c_str(), fragmentSource_.c_str());
}

bool GLProgram::compile(const char* vertexSource, const char* fragmentSource) {
    GLuint vs = compileShader(GL_VERTEX_SHADER, vertexSource);
    // After a vertex error the fragment shader is not tried, so vs is the one shader that may need
    // deleting below.
    GLuint fs = vs ? compileShader(GL_FRAGMENT_SHADER, fragmentSource) : 0;
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    // Flagged for deletion; they live as long as the program they are attached to.
    glDeleteShader(vs);
    glDeleteShader(fs);
    return program_ != 0;
}

bool GLProgram::link() {
    if (!program_) return false;
    if (linkedFromBinary_) {
        uniforms_.clear();
        return true;
    }
    // Bindings take effect at the next link, so they come before it. Names and numbers must agree
    // with kBindings, or a kept binary would be taken for one with other locations.
    glBindAttribLocation(program_, kPosition, "a_position");
    glBindAttribLocation(program_, kColor, "a_color");
    glBindAttribLocation(program_, kTexCoord, "a_texCoord");
    glLinkProgram(program_);
    GLint ok = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        HW_LOGE("shader: program does not link: %s", infoLog(program_, true).c_str());
        return false;
    }
    // Locations belong to one linked program, so those looked up before are dropped.
    uniforms_.clear();
    // Stored only after a successful link, under the recipe build looks for.
    ProgramBinaryCache::instance().store(program_, recipe());
    return true;
}

void GLProgram::updateUniforms() {
    uniforms_.clear();
    mvpLocation_ = getUniformLocation("u_MVPMatrix");
    sampler0Location_ = getUniformLocation("CC_Texture0");
}

void GLProgram::use() {
    GLStateCache::useProgram(program_);
}

GLint GLProgram::getUniformLocation(const std::string& name) {
    auto it = uniforms_.find(name);
    if (it != uniforms_.end()) return it->second;
    GLint location = program_ ? glGetUniformLocation(program_, name.c_str()) : -1;
    // A miss is kept as well, so a name the program lacks asks GL once and not at every draw.
    uniforms_.emplace(name, location);
    return location;
}

void GLProgram::setStandardUniforms(const float* mvp) {
    // glUniform calls act on the current program, so it is bound first. A standard uniform the
    // shaders do not use has location -1 and is skipped.
    use();
    if (mvpLocation_ >= 0) glUniformMatrix4fv(mvpLocation_, 1, GL_FALSE, mvp);
    if (sampler0Location_ >= 0) glUniform1i(sampler0Location_, 0);
}

bool GLProgram::reload() {
    // The old name died with the lost context; forget it rather than delete it.
    GLStateCache::forgetProgram(program_);
    program_ = 0;
    // build assigns to both members, so it is given copies instead of references to them.
    const std::string vs = vertexSource_, fs = fragmentSource_;
    if (!build(vs, fs) || !link()) return false;
    // The new program may number its uniforms differently.
    updateUniforms();
    return true;
}

}  // namespace engine
