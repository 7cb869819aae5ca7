/*
 * Calls registered delegates in order for each key. Dispatch walks a copy of the list but looks
 * each delegate up in the live one before calling it, so callbacks may change the registrations.
 */
#include "engine/event/KeypadDispatcher.h"

#include <algorithm>

#include "engine/event/KeypadDelegate.h"

namespace engine {

void KeypadDispatcher::addDelegate(KeypadDelegate* delegate) {
    if (!delegate || std::find(delegates_.begin(), delegates_.end(), delegate) != delegates_.end()) return;
    delegates_.push_back(delegate);
}

void KeypadDispatcher::removeDelegate(KeypadDelegate* delegate) {
    std::erase(delegates_, delegate);
}

void KeypadDispatcher::dispatchKey(Key key) {
    // A delegate added by a callback is missing from this copy and first hears the next key.
    const std::vector<KeypadDelegate*> snapshot = delegates_;
    for (KeypadDelegate* delegate : snapshot) {
        // Removed by an earlier delegate of this dispatch: it hears nothing more.
        if (std::find(delegates_.begin(), delegates_.end(), delegate) == delegates_.end()) continue;
        if (key == Key::Back)
            delegate->keyBackClicked();
        else
            delegate->keyMenuClicked();
    }
}

}  // namespace engine
