#pragma once
// A recorded play-through: a header line (program version, window size, platform, language), then one
// input event a line with the frame it arrived after and its simulated time, and optionally an end line.
//
//   housework-replay 1 version=0.4.0 size=1024x768 platform=linux lang=en
//   # comments and blank lines are ignored
//   120 2.000 began 0 512 384        touch id 0 goes down at pixel (512, 384), origin top-left
//   121 2.017 moved 0 520.5 384
//   125 2.083 ended 0 520.5 384      (cancelled ID X Y too)
//   300 5.000 back                   the Back key (menu: the Menu key)
//   400 6.667 focus-lost             the window lost the focus (focus-gained: regained it)
//   812 13.533 end                   the run stopped after this many frames
//
// The frame is the number of frames run when the event arrived: it is delivered before frame+1 runs.
// Frames and times never go backwards, and a time is the frame's (frame / 60 s, to the millisecond).
// Parsing reads the whole text first: any fault gives its line number and what is wrong.
#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/platform/GLView.h"

namespace desktop {

class ReplayFile {
public:
    static constexpr const char* kMagic = "housework-replay";
    static constexpr int kFormat = 1;
    // A replay covers at most a day of play, and its file is at most this big: an absurd frame number
    // would run for ever, an endless file (a device) would fill the memory.
    static constexpr unsigned long kMaxFrame = 24ul * 60 * 60 * 60;
    static constexpr size_t kMaxBytes = 64u << 20;

    struct Header {
        std::string version;
        int width = 0;  // window size in pixels
        int height = 0;
        int platform = 0;  // platform code
        std::string lang;  // language code
    };
    struct Event {
        unsigned long frame = 0;
        double time = 0;
        engine::GLView::InputEvent input{engine::GLView::InputEvent::Kind::TouchBegan};
    };

    Header header;
    std::vector<Event> events;
    bool hasEnd = false;
    unsigned long endFrame = 0;

    // Parses `text`. False on the first fault, with `error` set to "LINE: what is wrong".
    static bool parse(const std::string& text, ReplayFile* file, std::string* error);
    // Reads and parses the file at `path`; `error` as above, or why the file could not be read.
    static bool load(const std::string& path, ReplayFile* file, std::string* error);

    // The lines as parse() reads them, without the newline.
    static std::string headerLine(const Header& header);
    static std::string eventLine(const Event& event);
    static std::string endLine(unsigned long frame, double time);

    // "android", "ipad", "linux", else the code in digits; and back (0 when it is neither).
    static std::string platformName(int code);
    static int platformCode(const std::string& name);
    // The two-letter code of `language` ("other" for none of the game's).
    static std::string languageCode(engine::LanguageType language);
};

}  // namespace desktop
