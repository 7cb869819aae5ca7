/*
 * Sets up a heap-allocated Scribble for erasing; each call returns a separate one, which nothing
 * here releases.
 */
#include "activities/EraserBrush.h"

#include "Depends/Scribble/Scribble.h"
#include "shell/Util.h"

Scribble* EraserBrush::create() {
    auto* brush = new Scribble(Util::getUISprite("pen/brush_96.png"));
    brush->setBrushShader();
    brush->setTargetSolid(true);
    brush->setTargetAlphaTestValue(0);
    brush->setBrushType(ScribbleBrushTypeErase);
    return brush;
}
