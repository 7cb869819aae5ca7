#pragma once
// Timers and per-frame updates, per target. Targets are weak pointers: whoever schedules on a target
// unschedules before it dies (a node does so in its cleanup and destructor).
// update(dt) runs the timers first, then the action manager.
#include <functional>
#include <string>

namespace engine {

class ActionManager;

class Scheduler {
public:
    static constexpr unsigned int kRepeatForever = 0xffffffffu;
    using Callback = std::function<void(float)>;

    // Calls `callback` with the elapsed time every `interval` seconds (0: every frame) after `delay`,
    // 1 + repeat times (kRepeatForever: for ever). Scheduling the same key on the same target again
    // replaces its interval. A paused target's timers do not run.
    void schedule(const Callback& callback, void* target, const std::string& key, float interval,
                  unsigned int repeat, float delay, bool paused);
    void unschedule(const std::string& key, void* target);
    void unscheduleAllForTarget(void* target);
    bool isScheduled(const std::string& key, void* target) const;
    void pauseTarget(void* target);
    void resumeTarget(void* target);
    bool isTargetPaused(void* target) const;

    // Advances all timers by dt seconds (scaled by the time scale), then the action manager.
    // Targets run in the order they were first scheduled, a target's timers in order of scheduling.
    // A timer scheduled during update() first runs in the next one; one unscheduled during it does not
    // run again, not even later in the same update.
    void update(float dt);
    void setTimeScale(float scale);
    float getTimeScale() const;
    // The action manager that update() drives after the timers (the director's; null: none).
    void setActionManager(ActionManager* actionManager);

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

private:
    struct State;
    State* state_;
};

}  // namespace engine
