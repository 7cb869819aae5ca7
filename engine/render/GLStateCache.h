#pragma once
// The GL state the engine changes most (texture on unit 0, program, blend function, the filter the
// renderer gives each texture), remembered so that unchanged state is not set again. One GL context per
// process, so the cache is process-wide.
// Code that calls GL directly may leave the cache stale: invalidate() makes the next call set again.
#include <GLES2/gl2.h>

namespace engine {

class GLStateCache {
public:
    // Binds `texture` to unit 0 (activating unit 0 first: others may have left another unit active).
    // Returns true when the binding changed.
    static bool bindTexture2D(GLuint texture);
    static void useProgram(GLuint program);
    // Turns blending on (if it was off) and sets its function.
    static void blendFunc(GLenum src, GLenum dst);
    // Turns blending off, for quads that cover what is under them; the next blendFunc turns it on again.
    static void disableBlending();
    // Gives `texture`, bound to unit 0, this filter (min and mag alike) unless it was given it last here:
    // a texture drawn the same way every frame sets nothing.
    static void textureFilter(GLuint texture, GLint filter);
    // The texture's filter was set elsewhere: the next textureFilter sets it again.
    static void forgetFilter(GLuint texture);
    // Forget a deleted object so a new one with the same name is bound again (and given its filter).
    static void forgetTexture(GLuint texture);
    static void forgetProgram(GLuint program);
    // Counts GL contexts: a new one begins when the old was lost. Names made in an earlier context are
    // dead even where the new context has handed the same numbers out again, so holders compare this
    // rather than asking glIsTexture and the like.
    static unsigned contextGeneration();
    static void contextReplaced();
    static void invalidate();
};

}  // namespace engine
