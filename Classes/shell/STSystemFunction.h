#pragma once
// The game's handle on the host's system services; made on the stack where needed. Without installed
// host services a call logs and does nothing.
class STSystemFunction {
public:
    void showMoreGame();
    void newsBlast();
    void endAnalytics();
};
