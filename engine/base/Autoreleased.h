#pragma once
// The one body of every static `create` factory: a node made with `new` is initialised; when that works it
// goes to the autorelease pool and is returned, otherwise it is deleted and the factory gives null.
//
//     return engine::autoreleasedIfInit(new BedroomLayer(), &BedroomLayer::init);
//
// A protected `init` may be named this way from inside the class's own factory.
#include <functional>
#include <utility>

namespace engine {

// `init` is a member function of T returning bool (or any callable taking T&), called with `args`.
// Returns `fresh`, autoreleased, or null (then `fresh` is deleted). A null `fresh` gives null.
template <class T, class Init, class... Args>
T* autoreleasedIfInit(T* fresh, Init&& init, Args&&... args) {
    if (!fresh) return nullptr;
    if (!std::invoke(std::forward<Init>(init), *fresh, std::forward<Args>(args)...)) {
        delete fresh;
        return nullptr;
    }
    fresh->autorelease();
    return fresh;
}

}  // namespace engine
