#pragma once
// What the page's own tests may ask of the running game (window.houseworkScreen() in page.js): the stage
// on screen, the selection's page and whether it takes touches yet, and where the home screen's buttons are,
// in CSS pixels of the page, so that a test taps them with real input events wherever the layout put them.
// Read-only.
#include <string>

namespace web {

class PageProbe {
public:
    // {"stage": "...", "page": N, "ready": true, "buttons": {"play": [x, y], "sound": [x, y], ...}}
    // (page and ready on the selection only: ready once it takes touches)
    static std::string screenJson();
};

}  // namespace web
