/*
 * Starts from the default options and applies the arguments in order, splitting each at its first
 * equals sign, so a later argument can override an earlier one.
 */
#include "web/WebOptions.h"

#include <cstdlib>

#include "engine/base/Log.h"

namespace web {

WebOptions WebOptions::parse(const std::vector<std::string>& arguments) {
    WebOptions options;
    for (const std::string& argument : arguments) {
        const size_t equals = argument.find('=');
        // Without an equals sign, equals is npos and substr returns the whole argument as the key.
        const std::string key = argument.substr(0, equals);
        const std::string value = equals == std::string::npos ? "" : argument.substr(equals + 1);
        if (key == "--autoplay") {
            options.autoplay = true;
        } else if (key == "--start-set") {
            options.startSet = value;
        } else if (key == "--sets") {
            char* end = nullptr;
            const long sets = std::strtol(value.c_str(), &end, 10);
            // The whole value must be a number from 0 to 99: "12" is taken, while "3x" stops at
            // the x and is refused. An empty value parses as 0, meaning all.
            if (end && *end == '\0' && sets >= 0 && sets < 100)
                options.sets = static_cast<int>(sets);
            else
                HW_LOGW("page: sets=%s is not a number of sets; playing all", value.c_str());
        } else if (key == "--fast") {
            options.fast = true;
        } else if (key == "--trace") {
            options.trace = true;
        } else if (key == "--bench") {
            options.bench = true;
            // The benchmark times the bot's frames, so it needs the bot playing.
            options.autoplay = true;
        } else {
            HW_LOGW("page: unknown parameter %s", argument.c_str());
        }
    }
    return options;
}

}  // namespace web
