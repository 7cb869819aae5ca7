#pragma once
// One stage of a chore set: its background picture, the activity layer that plays it, and the
// notification by which that layer says it is done.
#include <string>
#include <vector>

namespace engine {
class Layer;
}

struct ChoreStage {
    // Makes the stage's activity layer (autoreleased). Null: the stage shows its background alone.
    using LayerFactory = engine::Layer* (*)();
    // What Back, once confirmed, does on this stage.
    enum class Back {
        ToSelection,    // fade to the selection on the set's own page
        RestartSet,     // a new scene of the same set, without a transition
        PreviousStage,  // the stage before this one again, as on its first showing
    };

    const char* background;  // a picture under the "UI" root
    LayerFactory makeLayer;
    // Posted by the layer when it is done; null when the layer ends the set itself (ChoreSetHost).
    const char* doneNotification;
    Back back;
    // The pictures under the "Content" root that the layer shows, asked for while the stage before plays
    // its closing pause, so that the change of stage only builds nodes. A picture left out is only loaded
    // when first shown, as any other.
    std::vector<std::string> pictures = {};
    // The particle files under the "UI" root whose pictures the layer shows: their pictures are asked for
    // with the list's, after it.
    std::vector<std::string> effects = {};
};
