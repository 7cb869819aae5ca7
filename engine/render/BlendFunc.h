#pragma once
// A GL blend function pair. Textures are premultiplied at load, so the default is (ONE, ONE_MINUS_SRC_ALPHA).
#include <GLES2/gl2.h>

namespace engine {

struct BlendFunc {
    GLenum src = GL_ONE;
    GLenum dst = GL_ONE_MINUS_SRC_ALPHA;
    constexpr bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    constexpr bool operator!=(const BlendFunc& o) const { return !(*this == o); }
    static constexpr BlendFunc premultiplied() { return {GL_ONE, GL_ONE_MINUS_SRC_ALPHA}; }
    static constexpr BlendFunc additive() { return {GL_SRC_ALPHA, GL_ONE}; }
};

}  // namespace engine
