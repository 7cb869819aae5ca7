#include "engine/render/ShaderCache.h"

#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/render/GLProgram.h"

namespace engine {

namespace {

const char* const kPositionColorVertex = R"(
attribute vec4 a_position;
attribute vec4 a_color;
uniform mat4 u_MVPMatrix;
varying vec4 v_fragmentColor;
void main() {
    gl_Position = u_MVPMatrix * a_position;
    v_fragmentColor = a_color;
}
)";

const char* const kPositionColorFragment = R"(
precision mediump float;
varying vec4 v_fragmentColor;
void main() {
    gl_FragColor = v_fragmentColor;
}
)";

const char* const kPositionTextureVertex = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
uniform mat4 u_MVPMatrix;
varying vec2 v_texCoord;
void main() {
    gl_Position = u_MVPMatrix * a_position;
    v_texCoord = a_texCoord;
}
)";

const char* const kPositionTextureFragment = R"(
precision mediump float;
varying vec2 v_texCoord;
uniform sampler2D CC_Texture0;
void main() {
    gl_FragColor = texture2D(CC_Texture0, v_texCoord);
}
)";

GLProgram* buildProgram(const char* vertexSource, const char* fragmentSource) {
    GLProgram* program = GLProgram::createWithSources(vertexSource, fragmentSource);
    if (!program || !program->link()) return nullptr;
    program->updateUniforms();
    return program;
}

}  // namespace

struct ShaderCache::State {
    std::unordered_map<std::string, GLProgram*> programs;  // retained
};

ShaderCache* ShaderCache::getInstance() {
    static ShaderCache instance;
    return &instance;
}

ShaderCache::ShaderCache() : state_(new State) {}

void ShaderCache::loadDefaultPrograms() {
    struct Standard {
        const char* name;
        const char* vertex;
        const char* fragment;
    };
    const Standard standards[] = {
        {kPositionTextureColor, GLProgram::standardVertexSource(), GLProgram::standardFragmentSource()},
        {kPositionColor, kPositionColorVertex, kPositionColorFragment},
        {kPositionTexture, kPositionTextureVertex, kPositionTextureFragment},
    };
    for (const Standard& s : standards) {
        if (getProgram(s.name)) continue;
        GLProgram* program = buildProgram(s.vertex, s.fragment);
        if (!program) {
            HW_LOGE("shader cache: the standard program %s cannot be built", s.name);
            continue;
        }
        addProgram(program, s.name);
    }
}

void ShaderCache::reloadDefaultPrograms() {
    for (auto& [name, program] : state_->programs) {
        if (!program->reload()) HW_LOGE("shader cache: cannot rebuild %s", name.c_str());
    }
    loadDefaultPrograms();
}

GLProgram* ShaderCache::getProgram(const std::string& name) const {
    auto it = state_->programs.find(name);
    return it == state_->programs.end() ? nullptr : it->second;
}

void ShaderCache::addProgram(GLProgram* program, const std::string& name) {
    if (!program) return;
    program->retain();
    auto [it, inserted] = state_->programs.emplace(name, program);
    if (!inserted) {
        it->second->release();
        it->second = program;
    }
}

void ShaderCache::purge() {
    for (auto& [name, program] : state_->programs) program->release();
    state_->programs.clear();
}

}  // namespace engine
