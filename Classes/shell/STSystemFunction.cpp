/*
 * Each method fetches the current host services through one shared helper and forwards to the call
 * of the same name. The host is looked up anew every time, and nothing is kept between calls.
 */
#include "shell/STSystemFunction.h"

#include "engine/base/Log.h"
#include "shell/HostServices.h"

namespace {

HostServices* services(const char* call) {
    HostServices* host = HostServices::current();
    if (!host) HW_LOGW("STSystemFunction::%s(): no host services", call);
    return host;
}

}  // namespace

void STSystemFunction::showMoreGame() {
    if (HostServices* host = services("showMoreGame")) host->showMoreGame();
}

void STSystemFunction::newsBlast() {
    if (HostServices* host = services("newsBlast")) host->newsBlast();
}

void STSystemFunction::endAnalytics() {
    if (HostServices* host = services("endAnalytics")) host->endAnalytics();
}
