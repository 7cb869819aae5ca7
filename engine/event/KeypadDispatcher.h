#pragma once
// Hands the Back and Menu keys to the registered keypad delegates, in order of registration.
// Adding or removing delegates while a key is dispatched is safe.
#include <vector>

namespace engine {

class KeypadDelegate;

class KeypadDispatcher {
public:
    enum class Key { Back, Menu };
    void addDelegate(KeypadDelegate* delegate);  // weak
    void removeDelegate(KeypadDelegate* delegate);
    void dispatchKey(Key key);

private:
    std::vector<KeypadDelegate*> delegates_;
};

}  // namespace engine
