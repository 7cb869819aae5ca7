/*
 * Runs timers grouped by target, then drives the action manager with the same scaled dt. A vector
 * owns the targets and fixes their running order, while a map finds them by pointer. During an
 * update nothing is erased: unscheduling marks timers removed, scheduling marks them fresh, and
 * the end of the update clears the fresh marks and compacts. A target's entry lasts only as long
 * as it has timers, and its paused state goes with it.
 */
#include "engine/event/Scheduler.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/actions/ActionManager.h"

namespace engine {

struct Scheduler::State {
    struct Timer {
        Callback callback;
        std::string key;
        float interval = 0;
        unsigned int repeat = 0;
        float delay = 0;
        // Time since the last due moment, or progress through the delay while waitingForDelay is
        // set.
        double elapsed = 0;
        unsigned int calls = 0;
        bool waitingForDelay = false;
        bool removed = false;
        bool fresh = false;  // scheduled during the update in progress
    };
    struct Target {
        void* target = nullptr;
        bool paused = false;
        std::vector<std::unique_ptr<Timer>> timers;
    };
    // Held by pointer so that targets and timers keep their addresses when a callback makes these
    // vectors grow; byTarget and the running timer depend on that.
    std::vector<std::unique_ptr<Target>> order;
    std::unordered_map<void*, Target*> byTarget;
    ActionManager* actionManager = nullptr;
    float timeScale = 1;
    bool updating = false;

    Target* find(void* target) const {
        auto it = byTarget.find(target);
        return it == byTarget.end() ? nullptr : it->second;
    }
    Timer* findTimer(Target* t, const std::string& key) const {
        for (auto& timer : t->timers)
            if (!timer->removed && timer->key == key) return timer.get();
        return nullptr;
    }
    // Destroys removed timers and then targets left without any. It must not run inside the update
    // loop, which holds raw pointers to both.
    void compact() {
        for (auto& t : order) std::erase_if(t->timers, [](const auto& timer) { return timer->removed; });
        std::erase_if(order, [this](const std::unique_ptr<Target>& t) {
            if (!t->timers.empty()) return false;
            byTarget.erase(t->target);
            return true;
        });
    }
    // Runs one timer for this frame; false when it is used up.
    static bool run(Timer& timer, float dt) {
        timer.elapsed += dt;
        if (timer.waitingForDelay) {
            if (timer.elapsed < timer.delay) return true;
            // Time beyond the delay counts towards the first interval. With a delay of 1 and 1.25
            // elapsed, 0.25 stays and the callback receives 1 + 0.25 = 1.25.
            timer.elapsed -= timer.delay;
            timer.waitingForDelay = false;
            return fire(timer, timer.delay + static_cast<float>(timer.elapsed));
        }
        // At most one call per update. With an interval of 0.5 and 2 elapsed, the callback
        // receives 2 and 1.5 stays, so later updates catch up one call at a time.
        if (timer.elapsed < timer.interval) return true;
        float since = static_cast<float>(timer.elapsed);
        // Keeps the phase for fixed intervals; every-frame timers start afresh.
        timer.elapsed = timer.interval > 0 ? timer.elapsed - timer.interval : 0;
        return fire(timer, since);
    }
    static bool fire(Timer& timer, float since) {
        ++timer.calls;
        Callback callback = timer.callback;  // the timer may be rescheduled from inside
        callback(since);
        // The current call is already counted: with repeat 2, calls 1 and 2 return true and call 3
        // returns false, which retires the timer.
        return timer.repeat == kRepeatForever || timer.calls <= timer.repeat;
    }
};

Scheduler::Scheduler() : state_(new State) {}
Scheduler::~Scheduler() {
    delete state_;
}

void Scheduler::schedule(const Callback& callback, void* target, const std::string& key, float interval,
                         unsigned int repeat, float delay, bool paused) {
    if (!callback || !target) return;
    State::Target* entry = state_->find(target);
    if (!entry) {
        state_->order.push_back(std::make_unique<State::Target>());
        entry = state_->order.back().get();
        entry->target = target;
        entry->paused = paused;
        state_->byTarget[target] = entry;
    } else if (std::all_of(entry->timers.begin(), entry->timers.end(),
                           [](const auto& timer) { return timer->removed; })) {
        // Every timer was dropped during this update (outside one the entry would be gone): the target
        // starts afresh, maybe a new object at a dead one's address, and takes the state it asks for.
        entry->paused = paused;
    }
    // For a key already in use, the callback, repeat and delay passed in are ignored, and the time
    // elapsed so far is kept.
    if (State::Timer* existing = state_->findTimer(entry, key)) {
        existing->interval = interval;
        return;
    }
    auto timer = std::make_unique<State::Timer>();
    timer->callback = callback;
    timer->key = key;
    timer->interval = std::max(0.0f, interval);
    timer->repeat = repeat;
    timer->delay = std::max(0.0f, delay);
    timer->waitingForDelay = delay > 0;
    timer->fresh = state_->updating;
    entry->timers.push_back(std::move(timer));
}

void Scheduler::unschedule(const std::string& key, void* target) {
    State::Target* entry = state_->find(target);
    if (!entry) return;
    if (State::Timer* timer = state_->findTimer(entry, key)) timer->removed = true;
    // During an update the marked timer stays allocated, perhaps because it is the one now
    // running; update() compacts later.
    if (!state_->updating) state_->compact();
}

void Scheduler::unscheduleAllForTarget(void* target) {
    State::Target* entry = state_->find(target);
    if (!entry) return;
    for (auto& timer : entry->timers) timer->removed = true;
    if (!state_->updating) state_->compact();
}

bool Scheduler::isScheduled(const std::string& key, void* target) const {
    State::Target* entry = state_->find(target);
    return entry && state_->findTimer(entry, key);
}

// Has an effect only on a target that has an entry; pausing one with nothing scheduled is not
// remembered.
void Scheduler::pauseTarget(void* target) {
    if (State::Target* entry = state_->find(target)) entry->paused = true;
}

void Scheduler::resumeTarget(void* target) {
    if (State::Target* entry = state_->find(target)) entry->paused = false;
}

bool Scheduler::isTargetPaused(void* target) const {
    State::Target* entry = state_->find(target);
    return entry && entry->paused;
}

void Scheduler::setTimeScale(float scale) {
    state_->timeScale = scale;
}
float Scheduler::getTimeScale() const {
    return state_->timeScale;
}
void Scheduler::setActionManager(ActionManager* actionManager) {
    state_->actionManager = actionManager;
}

void Scheduler::update(float dt) {
    State& s = *state_;
    dt *= s.timeScale;
    s.updating = true;
    // Indices, not iterators: call-backs may schedule (appending targets and timers).
    for (size_t ti = 0; ti < s.order.size(); ++ti) {
        State::Target* entry = s.order[ti].get();
        // Paused is read again before each timer, so a callback that pauses its own target also
        // stops that target's later timers in this update.
        for (size_t i = 0; i < entry->timers.size() && !entry->paused; ++i) {
            State::Timer* timer = entry->timers[i].get();
            if (timer->removed || timer->fresh) continue;
            if (!State::run(*timer, dt)) timer->removed = true;
        }
    }
    // Without this pass, timers added by callbacks would be skipped in later updates too.
    for (auto& entry : s.order)
        for (auto& timer : entry->timers) timer->fresh = false;
    // Cleared before the action manager runs, so timers that actions schedule are not marked fresh
    // and those they unschedule are erased at once.
    s.updating = false;
    s.compact();
    if (s.actionManager) s.actionManager->update(dt);
}

}  // namespace engine
