// The floor of a start-up: a process that opens the same headless GL context as the game, clears one
// frame, presents it and reads one pixel back, then exits. Timed as a whole process beside
// `housework --headless --frames 1` (exec to the first home frame) and their peak memory compared:
//   farm-bench --vs build/default/bench/barecontextbench -- build/default/desktop/housework --headless
//   --frames 1
// With --textured the frame is one full-screen textured quad drawn by a two-line shader program instead of
// a clear: the least a first frame that shows a picture costs, since a software driver compiles its
// drawing code at the first draw (most of a first frame's time on llvmpipe).
#include <GLES2/gl2.h>

#include <cstdio>
#include <cstring>

#include "engine/base/Size.h"
#include "engine/platform/headless/HeadlessBackend.h"

namespace {

GLuint compile(GLenum type, const char* source) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

void drawTexturedQuad() {
    const GLuint program = glCreateProgram();
    glAttachShader(program, compile(GL_VERTEX_SHADER,
                                    "attribute vec4 p; varying vec2 t;\n"
                                    "void main() { t = p.xy * 0.5 + 0.5; gl_Position = p; }\n"));
    glAttachShader(program, compile(GL_FRAGMENT_SHADER,
                                    "precision mediump float; uniform sampler2D s; varying vec2 t;\n"
                                    "void main() { gl_FragColor = texture2D(s, t); }\n"));
    glBindAttribLocation(program, 0, "p");
    glLinkProgram(program);
    glUseProgram(program);
    const unsigned char white[4 * 4] = {255, 255, 255, 255, 255, 255, 255, 255,
                                        255, 255, 255, 255, 255, 255, 255, 255};
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    const float corners[] = {-1, -1, 1, -1, -1, 1, 1, 1};
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, corners);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

}  // namespace

int main(int argc, char** argv) {
    const bool textured = argc > 1 && std::strcmp(argv[1], "--textured") == 0;
    engine::HeadlessBackend backend;
    if (!backend.open(engine::Size(1024, 768), false)) {
        std::fprintf(stderr, "cannot open the headless GL context\n");
        return 1;
    }
    if (textured) {
        drawTexturedQuad();
    } else {
        glClearColor(1, 1, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    backend.present();
    unsigned char pixel[4] = {};
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    backend.close();
    return pixel[0] == 255 ? 0 : 1;
}
