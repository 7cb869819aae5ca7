/*
 * Answers each host request with a log line alone, keeping no state and giving the caller no
 * result.
 */
#include "web/WebHostServices.h"

#include "engine/base/Log.h"

namespace web {

void WebHostServices::showMoreGame() {
    HW_LOG("more games: no page is configured for the web");
}

void WebHostServices::newsBlast() {
    HW_LOG("news: none in the web version");
}

void WebHostServices::endAnalytics() {
    HW_LOG("analytics: session ended");
}

}  // namespace web
