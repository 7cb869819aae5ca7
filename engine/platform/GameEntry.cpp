/*
 * Keeps one factory pointer for the whole process; a later registration replaces it.
 */
#include "engine/platform/GameEntry.h"

namespace engine {

namespace {
GameEntry::Factory g_factory = nullptr;
}

void GameEntry::setFactory(Factory factory) {
    g_factory = factory;
}

GameEntry::Factory GameEntry::getFactory() {
    return g_factory;
}

}  // namespace engine
