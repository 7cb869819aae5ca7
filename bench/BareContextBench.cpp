// The floor of a start-up: a process that opens the same headless GL context as the game, clears one
// frame, presents it and reads one pixel back, then exits. Timed as a whole process beside
// `housework --headless --frames 1` (exec to the first home frame) and their peak memory compared:
//   /usr/bin/time -v build/default/bench/barecontextbench
//   /usr/bin/time -v build/default/desktop/housework --headless --frames 1
#include <GLES2/gl2.h>

#include <cstdio>

#include "engine/base/Size.h"
#include "engine/platform/headless/HeadlessBackend.h"

int main() {
    engine::HeadlessBackend backend;
    if (!backend.open(engine::Size(1024, 768), false)) {
        std::fprintf(stderr, "cannot open the headless GL context\n");
        return 1;
    }
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    backend.present();
    unsigned char pixel[4] = {};
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    backend.close();
    return pixel[0] == 255 ? 0 : 1;
}
