/*
 * Remembers the texture, program, blending and filters last set through it and leaves out GL calls
 * that would change nothing. A remembered value counts only while its known flag is on; forgetting
 * turns the flag off without calling GL, so the next request is sent whatever its value.
 */
#include "engine/render/GLStateCache.h"

#include <unordered_map>

namespace engine {

namespace {
struct CachedState {
    bool textureKnown = false;
    GLuint texture = 0;
    bool programKnown = false;
    GLuint program = 0;
    bool blendKnown = false;
    GLenum src = GL_ONE, dst = GL_ZERO;
    bool blendingKnown = false;
    bool blending = false;
};
CachedState cache;
std::unordered_map<GLuint, GLint> filters;  // by texture: the filter textureFilter gave it
}  // namespace

bool GLStateCache::bindTexture2D(GLuint texture) {
    if (cache.textureKnown && cache.texture == texture) return false;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    cache.texture = texture;
    cache.textureKnown = true;
    return true;
}

void GLStateCache::useProgram(GLuint program) {
    if (cache.programKnown && cache.program == program) return;
    glUseProgram(program);
    cache.program = program;
    cache.programKnown = true;
}

namespace {
void setBlending(bool on) {
    if (cache.blendingKnown && cache.blending == on) return;
    if (on) {
        glEnable(GL_BLEND);
    } else {
        glDisable(GL_BLEND);
    }
    cache.blending = on;
    cache.blendingKnown = true;
}
}  // namespace

void GLStateCache::blendFunc(GLenum src, GLenum dst) {
    // The switch and the function are remembered separately: after disableBlending, asking for the
    // same function again costs one glEnable and no glBlendFunc.
    setBlending(true);
    if (cache.blendKnown && cache.src == src && cache.dst == dst) return;
    glBlendFunc(src, dst);
    cache.src = src;
    cache.dst = dst;
    cache.blendKnown = true;
}

void GLStateCache::disableBlending() {
    setBlending(false);
}

// glTexParameteri acts on the texture bound to unit 0, not on the name given here, so the caller
// binds it first.
void GLStateCache::textureFilter(GLuint texture, GLint filter) {
    auto [it, added] = filters.try_emplace(texture, filter);
    // A new entry already holds filter, so `added` is what tells that GL was not told yet.
    if (!added && it->second == filter) return;
    it->second = filter;
    glActiveTexture(GL_TEXTURE0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

void GLStateCache::forgetFilter(GLuint texture) {
    filters.erase(texture);
}

void GLStateCache::forgetTexture(GLuint texture) {
    // Another texture's binding is still known, so its flag stays on.
    if (cache.texture == texture) cache.textureKnown = false;
    filters.erase(texture);
}

void GLStateCache::forgetProgram(GLuint program) {
    if (cache.program == program) cache.programKnown = false;
}

void GLStateCache::invalidate() {
    cache = {};
    filters.clear();
}

namespace {
unsigned generation = 0;
}

unsigned GLStateCache::contextGeneration() {
    return generation;
}

void GLStateCache::contextReplaced() {
    ++generation;
    cache = {};
}

}  // namespace engine
