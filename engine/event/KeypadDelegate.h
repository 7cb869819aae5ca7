#pragma once
// Receives the device's Back and Menu keys (Escape is Back on the desktop).
namespace engine {

class KeypadDelegate {
public:
    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}

protected:
    ~KeypadDelegate() = default;
};

}  // namespace engine
