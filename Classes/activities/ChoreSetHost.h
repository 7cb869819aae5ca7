#pragma once
// The seam through which an activity ends its chore set without knowing scenes: the chore scene that holds
// the activity layer implements it. The scene ends the set once: when Back or home has already been
// confirmed (the scene is leaving), or the set has already ended, a later request does nothing.
namespace engine {
class Node;
}

class ChoreSetHost {
public:
    virtual ~ChoreSetHost() = default;
    // The set is over: the host opens what follows it (the selection on the set's next page).
    virtual void endChoreSet() = 0;
    // The activity on screen is done and plays its closing pause before it says so: a quiet time for the
    // host to get what follows ready. It changes nothing the child sees.
    virtual void activityFinishing() {}

    // The host holding `activity` (its nearest ancestor that is one), or null when it is not in one.
    static ChoreSetHost* of(engine::Node* activity);
    // Asks the host of `activity` to end its set; false when it has no host.
    static bool endSetOf(engine::Node* activity);
    // Tells the host of `activity`, if it has one, that the activity plays its closing pause.
    static void finishingOf(engine::Node* activity);
};
