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

    // `target` identifies the observer: the Ref itself, whatever class it is seen through, so that a
    // Node's observations, which end with it by themselves, are found whatever the order of its classes'
    // bases (weak: any other Ref removes its observations before it dies). `object` filters: when
    // non-null, only posts with that object are delivered. The same target and name twice is ignored.
    void addObserver(Ref* target, const Callback& callback, const std::string& name, Ref* object = nullptr);
    void removeObserver(Ref* target, const std::string& name);
    // Removes every observation of `target`; returns how many there were.
    int removeAllObservers(Ref* target);
    void postNotification(const std::string& name, Ref* object = nullptr);
    bool hasObserver(Ref* target, const std::string& name) const;

    // Hook for tracing and tests: sees every post before it is delivered. Empty: none.
    using PostListener = std::function<void(const std::string& name, Ref* object)>;
    void setPostListener(PostListener listener);

private:
    NotificationCenter();
    struct State;
    State* state_;
};

}  // namespace engine
