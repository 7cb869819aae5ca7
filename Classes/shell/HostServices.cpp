/*
 * Keeps one process-wide pointer to the host's services; installing again replaces it.
 */
#include "shell/HostServices.h"

namespace {
HostServices* installed = nullptr;
}

HostServices* HostServices::current() {
    return installed;
}

void HostServices::install(HostServices* services) {
    installed = services;
}
