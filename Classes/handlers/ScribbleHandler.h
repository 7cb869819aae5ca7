#pragma once
// Turns a dragged cleaning tool into a rubber: while the tool moves, the dirt layer is painted (erased)
// at the tool's contact point; when the finger is lifted the cleaned share is measured, and once it is
// above the tool's threshold the dirt is hidden, the tool locked and the chore announced as done.
#include "engine/base/Ref.h"
#include "kit/TargetRectMoveItem.h"

class DaubSprite;

enum ScribbleType {
    kScribbleMop = 0,           // bedroom mop: more than 0.97, mopActionDone
    kScribbleKitchenTowel = 1,  // kitchen towel: more than 0.95, kitchenTowelActionDone
};

class ScribbleHandler : public engine::Ref, public TargetRectMoveItemDelegate {
public:
    ScribbleHandler() = default;
    void init(TargetRectMoveItem* tool, DaubSprite* dirt, ScribbleType type);
    TargetRectMoveItem* getTargetRectMoveItem() const { return tool_; }
    // Where the tool rubs, from its centre (points of the set in use): the dirt is painted at the tool's
    // centre minus this offset.
    engine::Point getContactOffset() const;
    DaubSprite* getDirt() const { return dirt_; }
    // Finishes the chore when `cleaned` (0..1) is above the type's threshold.
    void checkProgress(float cleaned);
    // Locks the tool and posts the type's notification.
    void actionIsDone();

    void itemTouchDidBegan(ItemBase* item, engine::Touch* touch) override;
    void itemTouchDidMoved(ItemBase* item, engine::Touch* touch) override;
    void itemTouchDidEnded(ItemBase* item, engine::Touch* touch) override;
    void itemTouchDidCancel(ItemBase* item, engine::Touch* touch) override;
    bool rubsOverTargets() const override { return true; }
    bool itemDidEndedInTargetRect(TargetRectMoveItem* item, int index) override;

private:
    TargetRectMoveItem* tool_ = nullptr;
    DaubSprite* dirt_ = nullptr;
    ScribbleType type_ = kScribbleMop;
};
