#pragma once
// The brush the rubbing activities erase their dirt with: the UI picture "pen/brush_96.png" with the
// brush shader, erasing solid targets wherever the brush is not fully transparent.
class Scribble;

class EraserBrush {
public:
    // A new brush, owned by the caller (an activity layer deletes it with itself).
    static Scribble* create();
};
