/*
 * Walks up the scene tree from an activity to its nearest host and passes requests on to it.
 */
#include "activities/ChoreSetHost.h"

#include "engine/scene/Node.h"

ChoreSetHost* ChoreSetHost::of(engine::Node* activity) {
    // The walk starts at `activity` itself, so a node that is a host finds itself.
    for (engine::Node* node = activity; node; node = node->getParent()) {
        if (auto* host = dynamic_cast<ChoreSetHost*>(node)) return host;
    }
    return nullptr;
}

void ChoreSetHost::finishingOf(engine::Node* activity) {
    if (ChoreSetHost* host = of(activity)) host->activityFinishing();
}

bool ChoreSetHost::endSetOf(engine::Node* activity) {
    ChoreSetHost* host = of(activity);
    if (host) host->endChoreSet();
    return host != nullptr;
}
