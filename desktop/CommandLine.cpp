/*
 * Turns the program's arguments into an Options value, or into text and an exit code when the
 * program should stop at once. A Parser declares every option and binds it to its own fields, with
 * checks that run while CLI11 parses. CommandLine::parse then converts what CLI11 left as text,
 * the size and the platform, and reports the outcome in a Result. Help, version and errors arrive
 * from CLI11 as exceptions and are turned into Results here.
 */
#include "desktop/CommandLine.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <regex>
#include <vector>

#include "engine/platform/Application.h"

namespace desktop {

namespace {

// HOUSEWORK_VERSION has to be a string literal, since it is joined to the name by the compiler.
const char* const kVersion = "housework " HOUSEWORK_VERSION;

// "1024x768" -> width, height; an empty string when it is fine, else why not.
std::string parseSize(const std::string& text, int* width, int* height) {
    // Five digits at most keep std::stoi from overflowing; the real limits are checked below.
    static const std::regex pattern("([0-9]{1,5})x([0-9]{1,5})");
    std::smatch match;
    if (!std::regex_match(text, match, pattern)) return "expected WxH, as in 1024x768";
    const int w = std::stoi(match[1]);
    const int h = std::stoi(match[2]);
    if (w < 16 || h < 16 || w > 8192 || h > 8192) return "each side must be between 16 and 8192 pixels";
    // Either pointer may be null: the --size check only wants the verdict, and parse() calls again
    // for the numbers.
    if (width) *width = w;
    if (height) *height = h;
    return "";
}

// The help shows each option's own value name (WxH, N, ...); validators add no text of their own.
CLI::Validator quiet(CLI::Validator validator) {
    validator.description("");
    return validator;
}

CLI::Validator positiveWholeNumber() {
    // CLI11 takes an empty string from a check as acceptance and any other text as the error
    // message.
    return CLI::Validator(
        [](std::string& value) {
            // Nine digits fit even a 32-bit long, so std::stol cannot throw. Zero passes the
            // pattern and is refused by the comparison.
            static const std::regex digits("[0-9]{1,9}");
            if (!std::regex_match(value, digits) || std::stol(value) <= 0) {
                return "expected a whole number above 0, not \"" + value + "\"";
            }
            return std::string();
        },
        "N", "whole number");
}

CLI::Validator positiveSeconds() {
    return CLI::Validator(
        [](std::string& value) {
            // Accepts "5", "5." and ".5", but no sign or exponent, so "-1" and "1e3" are refused.
            // "0.0" matches and then fails the comparison with 0.
            static const std::regex number("[0-9]{1,7}(\\.[0-9]*)?|\\.[0-9]+");
            if (!std::regex_match(value, number) || std::stod(value) <= 0) {
                return "expected a number of seconds above 0, not \"" + value + "\"";
            }
            return std::string();
        },
        "S", "seconds");
}

// The options and their callbacks write straight into these fields, so a Parser must stay where it
// was built and outlive the parsing.
struct Parser {
    CLI::App app{"Housework: a children's housework game. Drag with the mouse or a finger.", "housework"};
    Options options;
    // Goes through parseSize like a given value, so the default needs no separate numbers.
    std::string size = "1024x768";
    // Stays empty when --platform is not given, and then parse() leaves the platform in Options
    // alone.
    std::string platform;

    Parser() {
        app.set_version_flag("--version", kVersion, "Print the version and exit");
        app.add_option("--size", size, "Window (or headless frame) size in pixels, WxH (default 1024x768)")
            ->type_name("WxH")
            ->check(CLI::Validator([](std::string& value) { return parseSize(value, nullptr, nullptr); }, "",
                                   "size"));
        app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
        app.add_flag("--headless", options.headless,
                     "No window: software rendering offscreen, simulated time (1/60 s a frame)");
        app.add_option("--frames", options.frames, "Stop after N frames")
            ->type_name("N")
            ->check(quiet(positiveWholeNumber()));
        app.add_option("--seconds", options.seconds,
                       "Stop after S seconds (simulated when headless, real when windowed)")
            ->type_name("S")
            ->check(quiet(positiveSeconds()));
        app.add_option("--screenshot", options.screenshot, "Write the last frame to FILE as PNG")
            ->type_name("FILE");
        app.add_flag("--draw-every-frame", options.drawEveryFrame,
                     "Headless: draw every frame, not only those someone looks at");
        app.add_option("--platform", platform,
                       "Platform the game believes it runs on: android, ipad or linux")
            ->type_name("android|ipad|linux")
            ->check(quiet(CLI::IsMember({"android", "ipad", "linux"})));
        app.add_option("--lang", options.lang, "Language code (en, fr, de, zh, ...) instead of the locale's")
            ->type_name("CODE")
            ->check(CLI::Validator(
                [](std::string& value) {
                    // Two letters, then any number of parts after "-" or "_": "fr", "pt_BR" and
                    // "zh-Hans" pass, "fra" and "fr-" do not.
                    static const std::regex code("[A-Za-z]{2}([_-][A-Za-z0-9]+)*");
                    return std::regex_match(value, code) ? std::string()
                                                         : std::string("expected a code such as fr");
                },
                "", "language"));
        // The directory must exist at the time of parsing; otherwise this is a bad option with
        // exit code 2, as for a missing --replay file.
        app.add_option("--data-dir", options.dataDir, "Read the game's resources from DIR")
            ->type_name("DIR")
            ->check(quiet(CLI::ExistingDirectory));
        app.add_option("--log", options.logFile, "Also write the log to FILE")->type_name("FILE");
        app.add_flag(
            "--autoplay", options.autoplay,
            "Let the bot play the game, set after set, through real touches (exit code 3 if it gets stuck)");
        app.add_option(
               "--storyboard", options.storyboard,
               "Save a picture at every scene and activity change and every 3 s into DIR, with an index.html")
            ->type_name("DIR");
        app.add_flag("--bench", options.bench,
                     "Draw every frame and print frame-time statistics per scene and stage as JSON at exit");
        app.add_option("--record", options.record, "Record every input event to FILE (see --replay)")
            ->type_name("FILE");
        app.add_option("--replay", options.replay,
                       "Play the input recorded in FILE; its size, platform and language unless given")
            ->type_name("FILE")
            ->check(quiet(CLI::ExistingFile));
        app.add_flag(
            "--trace", options.trace,
            "Print a line for every notification, scene, activity, dialog and sound (to the log with --log)");
        app.add_option(
               "--memory-log", options.memoryLog,
               "After each scene change, write the frame, scene, live objects and resident KiB to FILE")
            ->type_name("FILE");
        app.add_option("--sets", options.sets, "Autoplay: stop after N chore sets (round again after four)")
            ->type_name("N")
            ->check(quiet(CLI::Range(1, 1000000)));
        app.add_option("--start-set", options.startSet, "Autoplay: start with this chore set")
            ->type_name("cleaning|kitchen|laundry|market")
            ->check(quiet(CLI::IsMember({"cleaning", "kitchen", "laundry", "market"})));
        app.footer(
            "Keys: Escape is Back. Without a display the program runs headless.\n"
            "Exit codes: 0 done, 1 could not start, 2 bad option or replay file, 3 the autoplay bot got "
            "stuck.");
    }
};

// Keeps an error message on a single line of the terminal: line breaks become spaces and those
// left at the end are dropped, so "a\nb\n" gives "a b".
std::string oneLine(std::string text) {
    for (char& c : text) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

}  // namespace

std::string CommandLine::helpText() {
    // Built from the same declarations as parsing, so this text matches what --help prints.
    Parser parser;
    return parser.app.help();
}

CommandLine::Result CommandLine::parse(int argc, const char* const* argv) {
    // A new Parser for each call, so no values carry over from an earlier one.
    Parser parser;
    Result result;
    try {
        parser.app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        result.exit = true;
        result.out = parser.app.help();
        return result;
    } catch (const CLI::CallForVersion&) {
        result.exit = true;
        result.out = std::string(kVersion) + "\n";
        return result;
    } catch (const CLI::ParseError& error) {
        result.exit = true;
        result.code = 2;
        // what() may span several lines, hence oneLine; only the message goes to `err`, while help
        // and version text go to `out`.
        result.err = "housework: " + oneLine(error.what()) + " (try --help)\n";
        return result;
    }
    result.options = parser.options;
    // The returned message can be ignored: a given size has already passed the same function as a
    // check, and the default is valid.
    parseSize(parser.size, &result.options.width, &result.options.height);
    // Counts uses on the command line, so an explicit "--size 1024x768" is told apart from the
    // default of the same value.
    result.options.sizeGiven = parser.app.count("--size") > 0;
    // The check on --platform admits only these three names, so at most one of the comparisons
    // holds.
    if (parser.platform == "android") result.options.platform = engine::Application::kPlatformAndroid;
    if (parser.platform == "ipad") result.options.platform = engine::Application::kPlatformIPad;
    if (parser.platform == "linux") result.options.platform = engine::Application::kPlatformLinux;
    return result;
}

}  // namespace desktop
