/*
 * Delivers named posts synchronously to the observers whose name and object filter match. A post
 * informs the listener, collects the matching entries in a list of its own and calls them in order
 * of registration. Adding and removing change only the shared vector; the removed flag on an entry
 * tells a post already under way to skip it.
 */
#include "engine/event/NotificationCenter.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

struct NotificationCenter::State {
    struct Observer {
        Ref* target;
        Callback callback;
        std::string name;
        Ref* object;
        bool removed = false;
    };
    // Shared so that a post can walk a snapshot while observers come and go.
    std::vector<std::shared_ptr<Observer>> observers;
    PostListener listener;

    template <typename Pred>
    int removeIf(Pred pred) {
        int count = 0;
        std::erase_if(observers, [&](const std::shared_ptr<Observer>& o) {
            if (!pred(*o)) return false;
            // A running post may still share this entry after it leaves the vector, so the flag is
            // its only sign of the removal.
            o->removed = true;
            ++count;
            return true;
        });
        return count;
    }
};

NotificationCenter::NotificationCenter() : state_(new State) {}

NotificationCenter* NotificationCenter::getInstance() {
    // Allocated once and not deleted, so it stays usable while static objects are destroyed at
    // exit.
    static NotificationCenter* instance = new NotificationCenter();
    return instance;
}

void NotificationCenter::addObserver(Ref* target, const Callback& callback, const std::string& name,
                                     Ref* object) {
    // The object filter takes no part in the duplicate check: the same target and name with a
    // different object is ignored as well.
    if (!target || !callback || hasObserver(target, name)) return;
    state_->observers.push_back(
        std::make_shared<State::Observer>(State::Observer{target, callback, name, object}));
}

void NotificationCenter::removeObserver(Ref* target, const std::string& name) {
    state_->removeIf([&](const State::Observer& o) { return o.target == target && o.name == name; });
}

int NotificationCenter::removeAllObservers(Ref* target) {
    return state_->removeIf([&](const State::Observer& o) { return o.target == target; });
}

bool NotificationCenter::hasObserver(Ref* target, const std::string& name) const {
    return std::any_of(state_->observers.begin(), state_->observers.end(),
                       [&](const auto& o) { return o->target == target && o->name == name; });
}

void NotificationCenter::setPostListener(PostListener listener) {
    state_->listener = std::move(listener);
}

void NotificationCenter::postNotification(const std::string& name, Ref* object) {
    if (state_->listener) state_->listener(name, object);
    std::vector<std::shared_ptr<State::Observer>> matching;
    // A null filter accepts any post of that name; a filter on one object rejects posts with
    // another object or with null.
    for (const auto& o : state_->observers)
        if (o->name == name && (!o->object || o->object == object)) matching.push_back(o);
    if (matching.empty()) return;
    safeRetain(object);  // an observer may drop the last other reference to it
    for (const auto& o : matching) {
        if (o->removed) continue;
        Callback callback = o->callback;  // the observer may remove itself while it runs
        callback(object);
    }
    safeRelease(object);
}

}  // namespace engine
