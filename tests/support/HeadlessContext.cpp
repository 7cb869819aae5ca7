/*
 * Holds the one backend of the process, built on the first call.
 */
#include "support/HeadlessContext.h"

engine::HeadlessBackend& HeadlessContext::backend() {
    static engine::HeadlessBackend instance;
    return instance;
}
