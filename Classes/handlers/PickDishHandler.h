#pragma once
// Items picked up and dropped into a container: paper balls into the bedroom bin, dirty dishes onto the
// plate stacks of the dining tray. One handler serves one item; the owning layer counts the finished
// items through the notifications posted here. Every call-back acts on the item it is given, so a handler
// initialised again for another item never moves the wrong one.
#include "engine/base/Ref.h"
#include "kit/TargetRectMoveItem.h"

namespace engine {
class Sprite;
}

enum PickHandlerType {
    kPickDiningDish = 0,       // dirty dish -> plate stack, diningPickCount
    kPickBedroomSpitball = 1,  // paper ball -> waste bin, bedroomPickCount
};

class PickDishHandler : public engine::Ref, public TargetRectMoveItemDelegate {
public:
    PickDishHandler() = default;
    // The container must already stand at its final place: its rectangle is a snapshot.
    void init(TargetRectMoveItem* item, engine::Sprite* container, PickHandlerType type);
    TargetRectMoveItem* getTargetRectMoveItem() const { return item_; }

    void itemTouchDidBegan(ItemBase* item, engine::Touch* touch) override;
    void itemTouchDidEnded(ItemBase* item, engine::Touch* touch) override;
    void itemTouchDidCancel(ItemBase* item, engine::Touch* touch) override;
    void ItemDidBackToStartLocation(MovableItem* item) override;
    void itemDidMovedInTargetRect(TargetRectMoveItem* item, int index,
                                  TargetRectMoveItemParam param) override;
    void itemDidMoveOutTargetRect(TargetRectMoveItem* item, int index) override;
    bool itemDidEndedInTargetRect(TargetRectMoveItem* item, int index) override;
    void itemDidEndNoneofTargetRect(TargetRectMoveItem* item) override;

    // Call-backs of the drop animations, on the item dropped and with the type it was dropped as.
    static void actionIsDone(engine::Node* item, PickHandlerType type);
    static void changeZOrder(engine::Node* item);

private:
    // Shows a content picture on `ball`; the ball pictures are numbered by its tag plus 1.
    static void showBallPicture(engine::Sprite* ball, const char* pattern);

    TargetRectMoveItem* item_ = nullptr;
    engine::Sprite* container_ = nullptr;
    PickHandlerType type_ = kPickBedroomSpitball;
};
