/*
 * Turns replay text into a header, an ordered list of events and an optional end frame, and writes
 * the same kinds of line back. load() reads a file up to a size limit and hands its text to
 * parse(), which cuts it into lines and words, gives the first line to Parser::header() and the
 * later ones to Parser::event(). Both directions share one table of event names. Parsing stops at
 * the first fault, and the caller's ReplayFile is then reset, so it never holds half a replay.
 */
#include "desktop/ReplayFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/platform/Application.h"
#include "engine/platform/FrameLoop.h"

namespace desktop {

namespace {

using Kind = engine::GLView::InputEvent::Kind;

struct KindName {
    Kind kind;
    const char* name;
    bool touch;
};

// The touch flag fixes the shape of a line: six words with an id and a position, or three without.
// Names must hold no spaces, since lines are split at whitespace. The first entry doubles as the
// fallback of kindEntry().
const KindName kKinds[] = {
    {Kind::TouchBegan, "began", true},
    {Kind::TouchMoved, "moved", true},
    {Kind::TouchEnded, "ended", true},
    {Kind::TouchCancelled, "cancelled", true},
    {Kind::Back, "back", false},
    {Kind::Menu, "menu", false},
    {Kind::FocusLost, "focus-lost", false},
    {Kind::FocusGained, "focus-gained", false},
};

// The pointer leads into the static table, so it stays valid. The match is exact, upper and lower
// case included.
const KindName* kindByName(const std::string& name) {
    for (const KindName& entry : kKinds) {
        if (name == entry.name) return &entry;
    }
    return nullptr;
}

const KindName& kindEntry(Kind kind) {
    for (const KindName& entry : kKinds) {
        if (entry.kind == kind) return entry;
    }
    return kKinds[0];
}

// A time a frame of `frame` may carry: its own, to the millisecond.
constexpr double kTimeSlack = 0.001;

// Runs of spaces or tabs count as one break, so no word is ever empty. A blank line gives an empty
// list, which callers must test before they use w[0].
std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    std::string word;
    while (in >> word) out.push_back(word);
    return out;
}

// from_chars takes neither a sign nor leading space for an unsigned value, and reports overflow as
// an error. The test of ptr refuses trailing text: "12x" stops at the x. Since *value may already
// be 12 by then, use it only after true.
bool wholeNumber(const std::string& text, unsigned long* value) {
    if (text.empty() || text.size() > 12) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, *value);
    return ec == std::errc() && ptr == end;
}

bool realNumber(const std::string& text, double* value) {
    if (text.empty()) return false;
    // Plain decimal numbers only: no hex, no inf or nan.
    for (char c : text) {
        // isdigit() is undefined for negative values, which a plain char may hold, hence the cast.
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+' || c == 'e' ||
              c == 'E'))
            return false;
    }
    char* end = nullptr;
    *value = std::strtod(text.c_str(), &end);
    // The letters allowed above can still form a bad number. In "1e" or "1-2" strtod() stops after
    // the 1, short of the end, and "1e999" overflows to infinity.
    return end == text.c_str() + text.size() && std::isfinite(*value);
}

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// Text longer than 63 characters would be cut, not overrun the buffer.
std::string formatNumber(double value, const char* format) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

// State of one parse. The line number must be set before header() or event() runs, because fail()
// puts it in front of the message.
struct Parser {
    ReplayFile* file;
    std::string error;
    int line = 0;

    // The result is false in every case, so a check can record its message and leave in one
    // statement.
    bool fail(const std::string& what) {
        error = std::to_string(line) + ": " + what;
        return false;
    }

    // Magic word and format number are settled before any field is read. The four fields may come
    // in any order, a repeated one overwrites the earlier value, and all four must be there.
    bool header(const std::vector<std::string>& w) {
        const std::string expected = std::string("expected the header \"") + ReplayFile::kMagic + " " +
                                     std::to_string(ReplayFile::kFormat) +
                                     " version=V size=WxH platform=P lang=L\"";
        if (w.empty() || w[0] != ReplayFile::kMagic) return fail(expected);
        if (w.size() < 2 || w[1] != std::to_string(ReplayFile::kFormat))
            return fail("unknown format " + (w.size() < 2 ? std::string("(none)") : quoted(w[1])) + ", " +
                        expected);
        bool version = false, size = false, platform = false, lang = false;
        ReplayFile::Header& h = file->header;
        for (size_t i = 2; i < w.size(); ++i) {
            // The split is at the first '=', so a value may contain more of them: "version=a=b"
            // gives "a=b".
            const size_t eq = w[i].find('=');
            if (eq == std::string::npos) return fail("header field " + quoted(w[i]) + " is not NAME=VALUE");
            const std::string name = w[i].substr(0, eq);
            const std::string value = w[i].substr(eq + 1);
            if (name == "version") {
                h.version = value;
                version = true;
            } else if (name == "size") {
                // "1024x768" splits into 1024 and 768. "1024x768x2" fails, because "768x2" is not
                // a whole number. The bounds are checked before the casts, so both sides fit an
                // int.
                const size_t x = value.find('x');
                unsigned long width = 0, height = 0;
                if (x == std::string::npos || !wholeNumber(value.substr(0, x), &width) ||
                    !wholeNumber(value.substr(x + 1), &height) || width < 16 || height < 16 || width > 8192 ||
                    height > 8192)
                    return fail("bad size " + quoted(value) + ", expected WxH between 16 and 8192 pixels");
                h.width = static_cast<int>(width);
                h.height = static_cast<int>(height);
                size = true;
            } else if (name == "platform") {
                h.platform = ReplayFile::platformCode(value);
                if (!h.platform) return fail("unknown platform " + quoted(value));
                platform = true;
            } else if (name == "lang") {
                if (value.size() < 2) return fail("bad language code " + quoted(value));
                h.lang = value;
                lang = true;
            } else {
                return fail("unknown header field " + quoted(name));
            }
        }
        if (!version) return fail("the header has no version=");
        if (!size) return fail("the header has no size=");
        if (!platform) return fail("the header has no platform=");
        if (!lang) return fail("the header has no lang=");
        return true;
    }

    // Checks one line against the events already stored and appends it only when everything holds.
    // Frame and time are checked before the event name, so an end line obeys the same order and
    // time rules as an event.
    bool event(const std::vector<std::string>& w) {
        if (file->hasEnd) return fail("nothing may follow the end line");
        if (w.size() < 3) return fail("expected FRAME TIME EVENT ...");
        ReplayFile::Event e;
        if (!wholeNumber(w[0], &e.frame)) return fail("bad frame number " + quoted(w[0]));
        if (e.frame > ReplayFile::kMaxFrame)
            return fail("frame " + w[0] + " is more than 24 hours of play (" +
                        std::to_string(ReplayFile::kMaxFrame) + " frames) after the start");
        if (!realNumber(w[1], &e.time) || e.time < 0) return fail("bad time " + quoted(w[1]));
        // The first event has nothing before it and is compared with zero. Equal frames and times
        // pass, so several events may share a frame and keep their order in the file.
        const bool any = !file->events.empty();
        const unsigned long lastFrame = any ? file->events.back().frame : 0;
        const double lastTime = any ? file->events.back().time : 0;
        if (e.frame < lastFrame)
            return fail("frame " + w[0] + " comes before the frame of the line above (" +
                        std::to_string(lastFrame) + ")");
        if (e.time < lastTime)
            return fail("time " + w[1] + " goes back from " + formatNumber(lastTime, "%.3f"));
        // With steps of 1/60 s, frame 121 falls at 2.01667 s. The written time 2.017 is 0.00033 s
        // away, within the slack of 0.001; 2.019 would be refused.
        const double frameTime = static_cast<double>(e.frame) * engine::FrameLoop::kHeadlessStep;
        if (std::fabs(e.time - frameTime) > kTimeSlack)
            return fail("time " + w[1] + " is not the time of frame " + w[0] + " (" +
                        formatNumber(frameTime, "%.3f") + ")");
        // The end is kept apart from the events, as it carries no input. It cannot lie before the
        // last event, because the order checks have passed by now.
        if (w[2] == "end") {
            if (w.size() != 3) return fail("the end line takes no more than FRAME TIME end");
            file->hasEnd = true;
            file->endFrame = e.frame;
            return true;
        }
        const KindName* kind = kindByName(w[2]);
        if (!kind) return fail("unknown event " + quoted(w[2]));
        e.input.kind = kind->kind;
        if (kind->touch) {
            if (w.size() != 6) return fail(std::string("expected FRAME TIME ") + kind->name + " ID X Y");
            unsigned long id = 0;
            if (!wholeNumber(w[3], &id) || id > 1000) return fail("bad touch id " + quoted(w[3]));
            double x = 0, y = 0;
            // Negative positions are accepted, and nothing here compares a position with the
            // window size. The bound also keeps the narrowing to float in range.
            if (!realNumber(w[4], &x) || std::fabs(x) > 1e6) return fail("bad x " + quoted(w[4]));
            if (!realNumber(w[5], &y) || std::fabs(y) > 1e6) return fail("bad y " + quoted(w[5]));
            e.input.id = static_cast<int>(id);
            e.input.x = static_cast<float>(x);
            e.input.y = static_cast<float>(y);
        } else if (w.size() != 3) {
            return fail(std::string("expected FRAME TIME ") + kind->name + ", and nothing after it");
        }
        file->events.push_back(e);
        return true;
    }
};

}  // namespace

// `file` must not be null, but `error` may be. The reset at the start matters because events are
// appended: a reused object would otherwise mix two replays.
bool ReplayFile::parse(const std::string& text, ReplayFile* file, std::string* error) {
    *file = ReplayFile();
    Parser parser{file, "", 0};
    std::istringstream in(text);
    std::string line;
    bool sawHeader = false;
    bool ok = true;
    while (ok && std::getline(in, line)) {
        ++parser.line;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::vector<std::string> w = words(line);
        // The header must be the very first line. A blank line or a comment above it is taken for
        // a bad header.
        if (!sawHeader) {
            ok = parser.header(w);
            sawHeader = true;
            continue;
        }
        // The empty test has to come first, as w[0] does not exist on a blank line. A '#' counts
        // only at the start of the line; after an event it adds words, and the word count refuses
        // it.
        if (w.empty() || w[0][0] == '#') continue;
        ok = parser.event(w);
    }
    // Only a text of no characters gets here, since even a lone newline is read as a line. No line
    // was counted, so the number is set by hand.
    if (ok && !sawHeader) {
        parser.line = 1;
        ok = parser.fail("the file is empty: expected the header");
    }
    if (!ok) {
        if (error) *error = parser.error;
        *file = ReplayFile();
    }
    return ok;
}

// When the file cannot be opened, *file keeps its old contents; the later failures reset it.
bool ReplayFile::load(const std::string& path, ReplayFile* file, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot be read";
        return false;
    }
    // Read in pieces, stopping one byte past the limit: an endless file (a device) is never read whole.
    std::string text;
    char piece[1 << 16];
    // The last piece is usually short, which puts the stream in a failed state, so the byte count
    // decides and not the stream's state. The text may pass the limit by up to one piece.
    while (text.size() <= kMaxBytes && in.read(piece, sizeof piece).gcount() > 0)
        text.append(piece, static_cast<size_t>(in.gcount()));
    if (text.size() > kMaxBytes) {
        if (error) {
            // The reported line is the one in which the limit falls: the newlines before it, plus
            // one.
            const auto lines = std::count(text.begin(), text.begin() + kMaxBytes, '\n');
            *error = std::to_string(lines + 1) + ": the file is larger than " +
                     std::to_string(kMaxBytes >> 20) + " MiB";
        }
        *file = ReplayFile();
        return false;
    }
    return parse(text, file, error);
}

// Version and language go in as they are. A space in either would split into a further word, and
// header() would refuse the line.
std::string ReplayFile::headerLine(const Header& header) {
    return std::string(kMagic) + " " + std::to_string(kFormat) + " version=" + header.version +
           " size=" + std::to_string(header.width) + "x" + std::to_string(header.height) +
           " platform=" + platformName(header.platform) + " lang=" + header.lang;
}

// Rounding to the millisecond moves a time by at most 0.0005 s, so a time that matches its frame
// still passes the check in event().
std::string ReplayFile::eventLine(const Event& event) {
    const KindName& kind = kindEntry(event.input.kind);
    std::string line = std::to_string(event.frame) + " " + formatNumber(event.time, "%.3f") + " " + kind.name;
    if (kind.touch) {
        // Nine significant digits bring a float back exactly.
        line += " " + std::to_string(event.input.id) + " " + formatNumber(event.input.x, "%.9g") + " " +
                formatNumber(event.input.y, "%.9g");
    }
    return line;
}

std::string ReplayFile::endLine(unsigned long frame, double time) {
    return std::to_string(frame) + " " + formatNumber(time, "%.3f") + " end";
}

std::string ReplayFile::platformName(int code) {
    switch (code) {
        case engine::Application::kPlatformAndroid:
            return "android";
        case engine::Application::kPlatformIPad:
            return "ipad";
        case engine::Application::kPlatformLinux:
            return "linux";
        default:
            return std::to_string(code);
    }
}

int ReplayFile::platformCode(const std::string& name) {
    if (name == "android") return engine::Application::kPlatformAndroid;
    if (name == "ipad") return engine::Application::kPlatformIPad;
    if (name == "linux") return engine::Application::kPlatformLinux;
    return 0;
}

// Searches by converting each code forwards, so the pairing of codes and languages is not repeated
// here. The first code that matches wins.
std::string ReplayFile::languageCode(engine::LanguageType language) {
    for (const char* code : {"en", "zh", "fr", "it", "de", "es", "ru", "ko", "ja"}) {
        if (engine::Application::languageFromCode(code) == language) return code;
    }
    return "other";
}

}  // namespace desktop
