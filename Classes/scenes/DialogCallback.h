#pragma once
// What a scene hears when the player answers a Dialog it opened. `data` is the dialog's opaque value.
class DialogCallback {
public:
    virtual ~DialogCallback() = default;
    virtual void onPositiveClick(void* /*data*/) {}
    virtual void onNegativeClick(void* /*data*/) {}
};
