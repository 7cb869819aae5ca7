#pragma once
// The desktop program's command line (CLI11). --help and --version print to stdout and exit 0; an
// unknown option or a bad value gives one line naming it, for stderr, and exit code 2.
#include <string>

#include "desktop/Options.h"

namespace desktop {

class CommandLine {
public:
    struct Result {
        bool exit = false;  // true: print `out` / `err` and exit with `code`; false: run with `options`
        int code = 0;
        std::string out;  // for stdout (help, version)
        std::string err;  // for stderr: one line
        Options options;
    };

    static Result parse(int argc, const char* const* argv);
    // The --help text.
    static std::string helpText();
};

}  // namespace desktop
