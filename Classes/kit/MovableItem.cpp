/*
 * Drives an item through rest, drag and fly-back, with state_ deciding which picture is up and
 * whether a flight may start. A grab enters the moving state, and moves shift the item as long as
 * its centre stays in moveRect_. Release, cancellation and loss of touchability during a drag all
 * meet in _touchEndDoing, where the end type decides whether the item flies home. The flight's
 * last step, _itemBackEnd, restores the resting state and then tells the delegate.
 */
#include "kit/MovableItem.h"

#include "engine/Director.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/Composites.h"
#include "engine/actions/Moves.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/event/EngineNotifications.h"
#include "engine/event/NotificationCenter.h"
#include "engine/event/Touch.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"
#include "shell/SoundUtil.h"

using engine::Point;
using engine::Touch;

namespace {
constexpr float kFlyBackSeconds = 0.2f;

bool soundIsOn() {
    return SoundUtil::getInstance()->isSoundOn();
}
}  // namespace

bool MovableItem::initWithFile(const std::string& path) {
    if (!ItemBase::initWithFile(path)) return false;
    stillName_ = path;
    movingName_ = path;
    state_ = kItemStateInit;
    // The rectangle starts without any area, so setMoveRect has to be called before the item can
    // be dragged about.
    moveRect_ = engine::Rect(engine::Director::getInstance()->getVisibleOrigin(), engine::Size());
    return true;
}

void MovableItem::setMovableItemDelegate(MovableItemDelegate* delegate) {
    addItemTouchDelegate(delegate);
    movableDelegate_ = delegate;
}

void MovableItem::setStillName(const std::string& path) {
    if (path == stillName_) return;
    stillName_ = path;
    // A new still picture doesn't replace the one shown in the moving state; _changeToInit puts it
    // up after the fly-back.
    if (state_ != kItemStateMoving) showPicture(stillName_);
}

void MovableItem::setMovingName(const std::string& path) {
    if (path == movingName_) return;
    movingName_ = path;
    // Asked for now and held, the picture is up by the time a finger grabs the item (asked for then, the
    // grab's frame would read, decode and upload it).
    movingPicture_ = path == stillName_ ? nullptr : engine::TextureCache::getInstance()->addImage(path);
    if (state_ == kItemStateMoving) showPicture(movingName_);
}

void MovableItem::showPicture(const std::string& path) {
    // A whole-image frame through the texture cache; the anchor (a fraction) stays as it is.
    if (engine::SpriteFrame* frame = engine::SpriteFrame::createWithFile(path)) setDisplayFrame(frame);
}

bool MovableItem::onTouchBegan(Touch* touch) {
    if (!ItemBase::onTouchBegan(touch)) return false;
    if (soundIsOn() && !selectSoundEffect_.empty()) {
        selectSoundId_ = engine::AudioEngine::getInstance()->playEffect(selectSoundEffect_, false);
    }
    _changeToMoving();
    return true;
}

void MovableItem::onTouchMoved(Touch* touch) {
    // A listener may switch touchability off in the middle of a drag, which then ends as a release
    // would. Further moves of the same finger come here again; while the flight lasts,
    // backToStartLocation ignores them.
    if (!getTouchable()) {
        _touchEndDoing();
        return;
    }
    // Id 0 means no moving sound has been started in this drag, so the first move starts it and
    // later ones don't start it over.
    if (movingSoundId_ == 0 && soundIsOn() && !movingSoundEffect_.empty()) {
        movingSoundId_ = engine::AudioEngine::getInstance()->playEffect(movingSoundEffect_, movingSoundLoop_);
    }
    ItemBase::onTouchMoved(touch);

    const Point delta = touch->getDelta();
    const engine::Size size = getContentSize();
    // The centre is tested where the step would take it, and a step that leads out is dropped
    // whole, not shortened. With a rectangle from x 0 to 800 and the centre at 795, a delta of 10
    // gives 805, and the item stays at 795.
    const Point centre = convertToWorldSpace(Point(size.width * 0.5f, size.height * 0.5f)) + delta;
    if (moveRect_.containsPoint(centre)) {
        setPosition(getPosition() + delta);
    } else {
        HW_LOGD("out of range");
    }
}

void MovableItem::onTouchEnded(Touch* touch) {
    // Silencing comes before the listeners are told, so an effect one of them starts in
    // itemTouchDidEnded isn't cut off.
    engine::AudioEngine::getInstance()->stopAllEffects();
    ItemBase::onTouchEnded(touch);
    _touchEndDoing();
}

void MovableItem::onTouchCancelled(Touch* touch) {
    ItemBase::onTouchCancelled(touch);
    _touchEndDoing();
}

void MovableItem::_touchEndDoing() {
    if (touchEndHandleType_ == 1) {
        _inertiaFront();
    } else if (touchEndHandleType_ == 2) {
        backToStartLocation();
    }
    _stopSoundEffect();
}

void MovableItem::_stopSoundEffect() {
    // The effects themselves were silenced by the stop-all that ends every touch.
    HW_LOGD("MovableItem::_stopSoundEffect");
    selectSoundId_ = 0;
    movingSoundId_ = 0;
}

void MovableItem::backToStartLocation() {
    HW_LOGD("MovableItem::backToStartLocation in. state:%d", state_);
    // A delegate may already have sent the item home when the end type asks for it too; the second
    // request is dropped, so one flight gives one arrival call.
    if (state_ == kItemStateBacking) return;
    _changeToBacking();
    HW_LOGD("MovableItem::backToStartLocation start");
    runAction(engine::Sequence::create(engine::MoveTo::create(kFlyBackSeconds, startLocation_),
                                       engine::CallFunc::create([this] { _itemBackEnd(); })));
}

void MovableItem::_itemBackEnd() {
    // The state is reset first, so a delegate that calls backToStartLocation from its arrival call
    // isn't refused.
    _changeToInit();
    if (movableDelegate_) movableDelegate_->ItemDidBackToStartLocation(this);
}

void MovableItem::_changeToMoving() {
    // An item released without a fly-back is still in this state, so its next grab finds the
    // moving picture already up.
    if (state_ == kItemStateMoving) return;
    state_ = kItemStateMoving;
    if (movingName_ != stillName_) showPicture(movingName_);
}

void MovableItem::_changeToBacking() {
    // The picture is left alone: a flying item keeps its moving picture until it lands.
    state_ = kItemStateBacking;
}

void MovableItem::_changeToInit() {
    if (state_ == kItemStateInit) return;
    state_ = kItemStateInit;
    showPicture(stillName_);
}

void MovableItem::_onApplicationWillEnterForeground(engine::Ref*) {
    // This applies to a resting item as well: it runs the flight and its delegate gets the arrival
    // call without any drag.
    if (touchEndHandleType_ == 2) backToStartLocation();
    if (movableDelegate_) movableDelegate_->itemDidBecomActive(this);
    _stopSoundEffect();
}

void MovableItem::onEnter() {
    ItemBase::onEnter();
    engine::NotificationCenter::getInstance()->addObserver(
        this, [this](engine::Ref* sender) { _onApplicationWillEnterForeground(sender); },
        engine::EngineNotifications::willLoseFocus);
}

void MovableItem::onExit() {
    engine::NotificationCenter::getInstance()->removeObserver(this,
                                                              engine::EngineNotifications::willLoseFocus);
    // Leaving in the middle of a drag, the finger's release never reaches the item: its looping moving
    // sound would go on in the next scene.
    if (movingSoundId_ != 0) {
        engine::AudioEngine::getInstance()->stopEffect(movingSoundId_);
        movingSoundId_ = 0;
    }
    ItemBase::onExit();
}
