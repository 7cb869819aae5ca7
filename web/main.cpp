// The page's program: the arguments come from the page's address (page.js); the game runs on after main
// returns, frame by frame on the browser's animation frame.
#include <emscripten/emscripten.h>

#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "web/WebHostServices.h"
#include "web/WebOptions.h"
#include "web/WebProgram.h"

namespace {
// A test or the parent's own tools may look at (or change) the files before the game starts.
EM_JS(void, page_before_start, (), {
    if (window.houseworkBeforeStart) window.houseworkBeforeStart(FS);
});
}  // namespace

int main(int argc, char** argv) {
    // Where the page put them: Resources/ preloaded, the settings file kept in the browser's storage.
    engine::FileUtils::getInstance()->setResourceRoot("/Resources");
    engine::FileUtils::getInstance()->setWritablePath("/settings/");
    page_before_start();
    static web::WebHostServices hostServices;
    HostServices::install(&hostServices);
    static web::WebProgram program(web::WebOptions::parse(std::vector<std::string>(argv + 1, argv + argc)));
    return program.start() ? 0 : 1;
}
