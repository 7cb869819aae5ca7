#pragma once
// Items that must be put in one particular place: food onto its spot on the dining table, clean plates
// onto their shelf places, clothes into the washer and back into the box, the detergent over the washer,
// clothes onto the ironing board and ironed clothes onto the shelf. Plays the placing animation, sends a
// missed item back (or lets food and plates fall away) and tells the layer through a notification that
// the next step may begin. Every call-back acts on the item it is given (and an animation ends with the
// type it began with), so a handler initialised again for the next item never moves the wrong one.
#include <string>

#include "engine/base/Ref.h"
#include "kit/TargetRectMoveItem.h"

namespace engine {
class Sprite;
}

enum PositionHandlerType {
    kPositionDiningDish = 0,      // food -> its spot on the table, showNextDish
    kPositionPlate = 1,           // clean plate -> its place, showNextPlate
    kPositionDirtyClothes = 2,    // dirty clothes -> washer drum, nextDirtyClothes
    kPositionCleanedClothes = 3,  // washed clothes -> box, nextCleanedClothes
    kPositionDetergent = 4,       // detergent bottle -> washer, unlockWashMenu
    kPositionIronClothes = 5,     // clothes -> ironing board, beginIronClothes
    kPositionIronedClothes = 6,   // ironed clothes -> shelf, nextIronClothes
};

class PositionItemHandler : public engine::Ref, public TargetRectMoveItemDelegate {
public:
    PositionItemHandler() = default;
    // Adds the target's rectangle (a snapshot of where it stands now) to the item's targets and becomes
    // its delegate. Type 5 also gives the item its wrinkle overlay (child tag 1, hidden). May be called
    // again for the next item or type; the placed and detergent-used flags are kept.
    void init(TargetRectMoveItem* item, engine::Sprite* target, PositionHandlerType type);
    TargetRectMoveItem* getTargetRectMoveItem() const { return item_; }
    // Whether the item has been released over its target.
    bool isPlaced() const { return placed_; }

    void itemTouchDidBegan(ItemBase* item, engine::Touch* touch) override;
    void ItemDidBackToStartLocation(MovableItem* item) override;
    void itemDidMovedInTargetRect(TargetRectMoveItem* item, int index,
                                  TargetRectMoveItemParam param) override;
    void itemDidMoveOutTargetRect(TargetRectMoveItem* item, int index) override;
    bool itemDidEndedInTargetRect(TargetRectMoveItem* item, int index) override;
    void itemDidEndNoneofTargetRect(TargetRectMoveItem* item) override;

    // The object posted with showNextDish / showNextPlate when the item was placed: one object made
    // once that lives for the whole process (observers only test it against null; any may keep it).
    static engine::Ref* placedMarker();

    // Call-backs of the animations, on the item that was dropped, with the type and outcome of that drop.
    void actionIsDone(TargetRectMoveItem* item, PositionHandlerType type, bool placed);
    static void detergentUseSound();
    static void changeToFoldedClothes(engine::Sprite* item);

private:
    // The content picture named by `pattern` with the item's tag, and showing it on the item.
    static std::string pictureName(const engine::Node* item, const char* pattern);
    static void showPicture(engine::Sprite* item, const char* pattern);
    void pourDetergent(TargetRectMoveItem* bottle);
    static void startDetergentHop(engine::Node* bottle);

    TargetRectMoveItem* item_ = nullptr;
    engine::Sprite* target_ = nullptr;
    PositionHandlerType type_ = kPositionDiningDish;
    bool placed_ = false;
    bool detergentUsed_ = false;
};
