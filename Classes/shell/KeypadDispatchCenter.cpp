/*
 * Keeps the Back key's listeners as a stack and gives a press to the newest one that is a
 * KeypadDelegate. The list owns a reference to each entry, so every addDelegate() needs its
 * removeDelegate(), or the object stays alive.
 */
#include "shell/KeypadDispatchCenter.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"

using namespace engine;

KeypadDispatchCenter* KeypadDispatchCenter::getInstance() {
    static KeypadDispatchCenter* instance = new KeypadDispatchCenter();
    return instance;
}

void KeypadDispatchCenter::addDelegate(Ref* object) {
    if (!object) return;
    object->retain();
    delegates_.push_back(object);
}

// Removes the first match only, so an object added twice needs two calls. The entry is erased
// before the release, which may destroy the object.
void KeypadDispatchCenter::removeDelegate(Ref* object) {
    auto it = std::find(delegates_.begin(), delegates_.end(), object);
    if (it == delegates_.end()) return;
    delegates_.erase(it);
    object->release();
}

void KeypadDispatchCenter::keyBackClicked() {
    for (int i = static_cast<int>(delegates_.size()) - 1; i >= 0; --i) {
        Ref* entry = delegates_[static_cast<size_t>(i)];
        auto* delegate = dynamic_cast<KeypadDelegate*>(entry);
        HW_LOG("==== m_pDelegates->count():%d ====", static_cast<int>(delegates_.size()));
        HW_LOG("==== i : %d ====", i);
        HW_LOG("==== lpDelegate : %d ====", delegate ? 1 : 0);
        if (!delegate) {
            HW_LOG("==== Delegate is null ====");
            continue;
        }
        HW_LOG("==== KeyBackClidked ====");
        // The handler may remove the entry (a scene that leaves); keep it alive for the call.
        entry->retain();
        delegate->keyBackClicked();
        entry->release();
        // One press goes to one handler. The handler may also have changed the list, so i can't be
        // trusted after the call.
        return;
    }
}
