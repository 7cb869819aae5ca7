#pragma once
// Whether this build may start threads of its own: not in a browser build without thread support, where
// the background workers do their work in place (or leave it, where it was only a head start).

namespace engine {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kHasThreads = false;
#else
constexpr bool kHasThreads = true;
#endif

}  // namespace engine
