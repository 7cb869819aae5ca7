#pragma once
// The names the engine itself posts to the notification centre, with no object. Observers use these
// constants; nobody types the strings again.
namespace engine::EngineNotifications {

// Posted by the drawing view when the window or activity loses the focus, after every touch in progress
// has been cancelled. Heard by items being dragged (they let go).
inline constexpr const char* willLoseFocus = "NotifyGLViewWillLoseFocus";
// Posted by the drawing view right after `willLoseFocus`, before the application is told it enters the
// background. Heard by render textures, which keep their pixels, since the drawing context may go.
inline constexpr const char* comeToBackground = "event_come_to_background";
// Posted by the drawing view once a lost drawing context is back and every texture and shader has been
// reloaded. Heard by render textures, which put their kept pixels back.
inline constexpr const char* comeToForeground = "event_come_to_foreground";

}  // namespace engine::EngineNotifications
