#pragma once
// The page's host services. Nothing here leaves the page: the more-games page, the news pop-up and
// analytics are log lines, as on the desktop without a configured page.
#include "shell/HostServices.h"

namespace web {

class WebHostServices : public HostServices {
public:
    void showMoreGame() override;
    void newsBlast() override;
    void endAnalytics() override;
};

}  // namespace web
