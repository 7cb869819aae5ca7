#pragma once
// Named notifications, delivered synchronously when posted.
// Posting while an observer adds or removes observers (itself or others) is safe: observers removed
// during a post are not called afterwards in that post; observers added during a post are first
// called by the next post.
#include <functional>
#include <string>

namespace engine {

class Ref;

class NotificationCenter {
public:
    using Callback = std::function<void(Ref* object)>;

    static NotificationCenter* getInstance();

    // `target` identifies the observer (weak: remove it before the target dies; a Node's observations
    // end with it by themselves); `object` filters: when non-null, only posts with that
    // object are delivered. The same target and name twice is ignored.
    void addObserver(void* target, const Callback& callback, const std::string& name, Ref* object = nullptr);
    void removeObserver(void* target, const std::string& name);
    // Removes every observation of `target`; returns how many there were.
    int removeAllObservers(void* target);
    void postNotification(const std::string& name, Ref* object = nullptr);
    bool hasObserver(void* target, const std::string& name) const;

    // Hook for tracing and tests: sees every post before it is delivered. Empty: none.
    using PostListener = std::function<void(const std::string& name, Ref* object)>;
    void setPostListener(PostListener listener);

private:
    NotificationCenter();
    struct State;
    State* state_;
};

}  // namespace engine
