/*
 * Builds a JSON text describing the current screen from a fresh survey of the running game, and
 * exports it as a C function that the page can call. Each call surveys again, so the answer holds
 * for that moment only.
 */
#include "web/PageProbe.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>

#include "autoplay/ScreenSurvey.h"
#include "engine/platform/GLView.h"
#include "engine/scene/Menu.h"
#include "scenes/MainScene.h"
#include "scenes/SelectScene.h"

namespace web {

namespace {

// Goes from world points to window pixels, then divides by the device pixel ratio, since input
// events are placed in CSS pixels: pixel 300 at a ratio of 2 becomes 150.0.
std::string centreInCss(const engine::Node* node) {
    const engine::Rect rect = autoplay::ScreenSurvey::worldRect(node);
    const engine::Point centre(rect.origin.x + rect.size.width / 2, rect.origin.y + rect.size.height / 2);
    const engine::Point pixels = engine::GLView::getInstance()->convertPointsToPixels(centre);
    const double ratio = emscripten_get_device_pixel_ratio();
    char text[64];
    std::snprintf(text, sizeof text, "[%.1f, %.1f]", pixels.x / ratio, pixels.y / ratio);
    return text;
}

}  // namespace

std::string PageProbe::screenJson() {
    const autoplay::ScreenSurvey survey = autoplay::ScreenSurvey::take();
    std::string json = "{\"stage\": \"" + survey.stageName() + "\"";
    if (const SelectScene* selection = survey.selection())
        json += ", \"page\": " + std::to_string(selection->getCurrentPage()) +
                ", \"ready\": " + (selection->isTouchRegistered() ? "true" : "false");
    json += ", \"buttons\": {";
    if (const MainScene* home = survey.home(); home && home->getMenu()) {
        const struct {
            const char* name;
            int tag;
        } buttons[] = {{"play", MainScene::kTagPlay}, {"sound", MainScene::kTagSound}};
        bool first = true;
        for (const auto& button : buttons) {
            const engine::Node* item = home->getMenu()->getChildByTag(button.tag);
            // A button missing from the menu is left out, and first changes only after one is
            // written, so no stray comma appears.
            if (!item) continue;
            json += std::string(first ? "" : ", ") + "\"" + button.name + "\": " + centreInCss(item);
            first = false;
        }
    }
    return json + "}}";
}

}  // namespace web

extern "C" EMSCRIPTEN_KEEPALIVE const char* housework_screen_json() {
    // Static, so the returned pointer outlives the call; the next call overwrites the text, so the
    // caller must copy it before then.
    static std::string json;
    json = web::PageProbe::screenJson();
    return json.c_str();
}
