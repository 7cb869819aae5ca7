#pragma once
// An item that follows the finger inside its move rectangle, swaps between a still and a moving picture,
// plays a select sound when grabbed and a looping moving sound while dragged, and can fly back to its
// start location. A fly-back, once started, always runs its 0.2 s to the end and always ends with
// ItemDidBackToStartLocation.
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/render/Texture2D.h"
#include "kit/ItemBase.h"
#include "kit/MovableItemDelegate.h"

enum {
    kItemStateInit = 0,    // resting
    kItemStateMoving = 1,  // held
    kItemStateBacking = 2  // flying back
};

class MovableItem : public ItemBase {
public:
    bool initWithFile(const std::string& path) override;

    // Adds the delegate to the touch listeners and makes it the movable delegate (replacing an earlier one,
    // which stays a touch listener).
    void setMovableItemDelegate(MovableItemDelegate* delegate);
    void setStillName(const std::string& path);
    void setMovingName(const std::string& path);
    const std::string& getStillName() const { return stillName_; }
    const std::string& getMovingName() const { return movingName_; }
    void setSelectSoundEffect(const std::string& path) { selectSoundEffect_ = path; }
    void setMovingSoundEffect(const std::string& path) { movingSoundEffect_ = path; }
    // Where a fly-back goes, in the parent's coordinates.
    void setStartLocation(const engine::Point& location) { startLocation_ = location; }
    const engine::Point& getStartLocation() const { return startLocation_; }
    // The area (world coordinates) the item's centre must stay inside while dragged.
    void setMoveRect(const engine::Rect& rect) { moveRect_ = rect; }
    const engine::Rect& getMoveRect() const { return moveRect_; }
    // 0: stay where released; 1: inertia (does nothing); 2: fly back to the start location.
    void setTouchEndHandleType(int type) { touchEndHandleType_ = type; }
    int getTouchEndHandleType() const { return touchEndHandleType_; }
    int getState() const { return state_; }
    // Starts a fly-back unless one is already on its way.
    void backToStartLocation();

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;
    void onEnter() override;
    void onExit() override;

    // The observer of EngineNotifications::willLoseFocus.
    virtual void _onApplicationWillEnterForeground(engine::Ref* sender);
    virtual void _touchEndDoing();

protected:
    MovableItem() = default;

    void _inertiaFront() {}
    void _stopSoundEffect();
    void _changeToMoving();
    void _changeToBacking();
    void _changeToInit();
    void _itemBackEnd();
    void showPicture(const std::string& path);

    MovableItemDelegate* movableDelegate_ = nullptr;
    engine::Point startLocation_;
    engine::Rect moveRect_;
    int touchEndHandleType_ = 0;
    std::string stillName_;
    std::string movingName_;
    engine::RefPtr<engine::Texture2D> movingPicture_;  // the moving picture, loaded ahead of the grab
    std::string selectSoundEffect_;
    unsigned int selectSoundId_ = 0;
    std::string movingSoundEffect_;
    unsigned int movingSoundId_ = 0;
    int state_ = kItemStateInit;
    bool movingSoundLoop_ = true;
};
