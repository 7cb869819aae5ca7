#pragma once
// What an item has done inside one target rectangle, accumulated over all drags (never reset).
struct TargetRectMoveItemParam {
    float inTime = 0;        // seconds: sum of lastInterval while inside
    float lastInterval = 0;  // seconds since the previous in-rectangle move (or since touch began)
    float inDistance = 0;    // design points moved while inside
    float lastDistance = 0;  // design points of the latest move inside
};
