#pragma once
// The host services of the Android host: each call goes to its Java STSystemFunction object.
#include "shell/HostServices.h"

class AndroidHostServices : public HostServices {
public:
    static AndroidHostServices* getInstance();
    void showMoreGame() override;
    void newsBlast() override;
    void endAnalytics() override;
};
