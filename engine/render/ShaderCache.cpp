/*
 * Keeps shader programs in a map from name to program, with one reference held for each entry.
 * Loading builds the standard programs that the map lacks from the sources in StandardShaders;
 * after a context loss, reloading rebuilds what the map holds and then runs the same loading step.
 */
#include "engine/render/ShaderCache.h"

#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/render/GLProgram.h"
#include "engine/render/StandardShaders.h"

namespace engine {

namespace {

// Null when creating or linking fails, so loadDefaultPrograms doesn't cache a program that did not
// link.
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
        int inputs;
    };
    const Standard standards[] = {
        {kPositionTextureColor, StandardShaders::kColor | StandardShaders::kTexture},
        {kPositionColor, StandardShaders::kColor},
        {kPositionTexture, StandardShaders::kTexture},
    };
    for (const Standard& s : standards) {
        // A name already in the map keeps its program, so a second call builds only what is
        // absent, for example after a purge.
        if (getProgram(s.name)) continue;
        GLProgram* program =
            buildProgram(StandardShaders::vertexSource(s.inputs), StandardShaders::fragmentSource(s.inputs));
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
    // Retained before the old entry is released: if the same program is added again under its
    // name, its count can't reach zero in between.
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
