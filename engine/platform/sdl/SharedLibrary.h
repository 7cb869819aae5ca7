#pragma once
// A shared library opened at run time and kept for the life of the process (never closed: what it
// registers, threads and handlers included, may outlive any owner we could name), and the functions
// looked up in it. The first failure is kept as the reason.
#include <string>

namespace engine {

class SharedLibrary {
public:
    // Opens `file` (a name the dynamic loader searches for, e.g. a soname).
    explicit SharedLibrary(const char* file);

    // Points *function at `name`, or leaves it null and keeps the reason.
    template <typename Function>
    void resolve(const char* name, Function* function) {
        *function = reinterpret_cast<Function>(symbol(name));
    }

    // Empty when the library opened and every function asked for was found; else the first failure.
    const std::string& error() const { return error_; }

private:
    void* symbol(const char* name);

    void* handle_ = nullptr;
    std::string error_;
};

// The table of functions `resolveAll(library, functions)` fills from `file`, made on the first call and
// kept for the life of the process (each call site has its own); null, with the reason in *why (when
// given), when the library or any of the functions is missing.
template <typename Functions, typename ResolveAll>
const Functions* loadFunctionsOnce(const char* file, ResolveAll resolveAll, std::string* why) {
    struct Loaded {
        Functions functions;
        std::string error;
    };
    static const Loaded loaded = [&] {
        Loaded result;
        SharedLibrary library(file);
        resolveAll(library, result.functions);
        result.error = library.error();
        return result;
    }();
    if (loaded.error.empty()) return &loaded.functions;
    if (why) *why = loaded.error;
    return nullptr;
}

}  // namespace engine
