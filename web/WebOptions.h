#pragma once
// What the page's address asks for: the page turns "?autoplay&start-set=cleaning&sets=1&fast" into the
// arguments "--autoplay --start-set=cleaning --sets=1 --fast".
#include <string>
#include <vector>

namespace web {

struct WebOptions {
    bool autoplay = false;  // the bot plays, in fixed 1/60 s steps, one an animation frame (a demo)
    bool fast = false;      // ... as many steps an animation frame as the page can take, the last drawn
    std::string startSet;   // the chore set it starts with ("": from the home screen)
    int sets = 0;           // chore sets it plays (0: all)
    bool trace = false;     // one line per game event, kept for the page (window.houseworkTrace)
    bool bench = false;     // the bot's frames are each drawn and timed, by stage (window.houseworkBench)

    // Unknown arguments are logged and skipped: an address is not a command line to refuse.
    static WebOptions parse(const std::vector<std::string>& arguments);
};

}  // namespace web
