#pragma once
// The system services of the host the game runs in: Android through its Java host, the desktop on its own.
// The host installs its services at start-up; STSystemFunction is how the game calls them.
class HostServices {
public:
    virtual ~HostServices() = default;
    // Opens the host's more-games page.
    virtual void showMoreGame() = 0;
    // Shows the host's cross-promotion pop-up.
    virtual void newsBlast() = 0;
    // Ends the host's analytics session (just before quitting).
    virtual void endAnalytics() = 0;

    // The installed services (not owned; they must outlive their use), or null.
    static HostServices* current();
    static void install(HostServices* services);
};
