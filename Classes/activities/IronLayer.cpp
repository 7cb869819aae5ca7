/*
 * Brings the ironing scene in piece by piece, then takes the garments through one repeated round.
 * Each entrance ends by calling the next: shelf, board, clothes, iron, and at last
 * setClothesHandler. From there notifications drive the round: beginIronClothes aims the iron at
 * the garment, putIronedClothes sends it to the shelf, and setClothesHandler hands out the next or
 * finishes. All three rely on clothesCounter_, which names the current garment's handler once that
 * garment is handed out.
 */
#include "activities/IronLayer.h"

#include <string>

#include "activities/FinishEffect.h"
#include "engine/actions/Actions.h"
#include "engine/base/Autoreleased.h"
#include "engine/event/NotificationCenter.h"
#include "engine/render/Image.h"
#include "engine/scene/Sprite.h"
#include "kit/TargetRectMoveItem.h"
#include "shell/DesignSpace.h"
#include "shell/GameNotifications.h"
#include "shell/SoundUtil.h"
#include "shell/Util.h"

using engine::Point;
using engine::Rect;

namespace {

// The points come in pairs, a far start and a resting place, and each pair shares its x or its y,
// so every piece slides in along a straight line.
constexpr Point kBasketBelow(304.5f, -500);
constexpr Point kBasket(304.5f, 195.5f);
constexpr Point kShelfRight(1500, 180);
constexpr Point kShelf(683.5f, 180);
constexpr Point kBoardRight(2000, 444);
constexpr Point kBoard(538, 444);
constexpr Point kIronAbove(800, 1300);
constexpr Point kIronHome(800, 444);

engine::FiniteTimeAction* call(const std::function<void()>& f) {
    return engine::CallFunc::create(f);
}

engine::ActionInterval* slideTo(const Point& to) {
    // The ease-back curve runs a little past the target and then settles on it.
    return engine::EaseBackOut::create(engine::MoveTo::create(0.5f, hd(to)));
}

}  // namespace

IronLayer* IronLayer::create() {
    return engine::autoreleasedIfInit(new IronLayer(), &IronLayer::init);
}

IronLayer::~IronLayer() = default;

bool IronLayer::init() {
    if (!engine::Layer::init()) return false;
    if (engine::Sprite* basket = Util::getContentSprite("iron_clothes/basket.png")) {
        basket->setPosition(hd(kBasketBelow));
        addChild(basket, 0);
        // This slide lasts 0.5 s, as long as the shelf waits before moving, so the board is called
        // in about 1 s after the start.
        basket->runAction(slideTo(kBasket));
    }
    foldedShelf_ = Util::getContentSprite("iron_clothes/folded_shelf.png");
    engine::Node* shelf = foldedShelf_ ? static_cast<engine::Node*>(foldedShelf_) : this;
    if (foldedShelf_) {
        foldedShelf_->setPosition(hd(kShelfRight));
        addChild(foldedShelf_, 0);
    }
    // Without its picture the shelf's slide is only waited for, so the board still comes.
    shelf->runAction(engine::Sequence::create(
        {engine::DelayTime::create(0.5f), foldedShelf_ ? slideTo(kShelf) : engine::DelayTime::create(0.5f),
         call([this] { initBoard(); })}));
    return true;
}

void IronLayer::initBoard() {
    ironingBoard_ = Util::getContentSprite("iron_clothes/ironing_board.png");
    if (!ironingBoard_) return;
    ironingBoard_->setPosition(hd(kBoardRight));
    addChild(ironingBoard_, 0);
    ironingBoard_->runAction(engine::Sequence::create(slideTo(kBoard), call([this] { initClothes(); })));
}

void IronLayer::initClothes() {
    for (int i = 1; i <= kClothesCount; ++i) {
        TargetRectMoveItem* clothes = TargetRectMoveItem::create(
            Util::getContentFilePath(Util::numberedName("washing_place/cleaned_clothes_%d.png", i)).c_str());
        clothes->setPosition(hd(kBasket));
        clothes->setStartLocation(hd(kBasket));
        // Stays off until setClothesHandler hands the garment out, so the child can take only the
        // one whose turn it is.
        clothes->setTouchable(false);
        // The tag i, from 1 to 8, is how setClothesHandler finds the garment again.
        addChild(clothes, 1, i);
        clothes->setMoveRect(designRectToWorld(0, 0, 1024, 645));
        clothes->setScale(0.01f);
        clothes->runAction(engine::EaseBackOut::create(engine::ScaleTo::create(0.3f, 1)));
    }
    SoundUtil::getInstance()->playSound("Sounds/purchase/pop.mp3");
    // The wait of 0.4 s lets the 0.3 s pop of the clothes end first.
    runAction(engine::Sequence::create(engine::DelayTime::create(0.4f), call([this] { initIron(); })));
}

void IronLayer::initIron() {
    SoundUtil::getInstance()->playSound("Sounds/kitchen/hand.mp3");
    iron_ = TargetRectMoveItem::create(Util::getContentFilePath("iron_clothes/iron.png").c_str());
    iron_->setMovingSoundEffect("Sounds/wash/iron_clothes_running.mp3");
    iron_->setTouchEndHandleType(2);
    iron_->setPosition(hd(kIronAbove));
    // The start location is the resting place, not the point above from which the iron drops.
    iron_->setStartLocation(hd(kIronHome));
    iron_->setTouchable(false);
    addChild(iron_, 1);
    iron_->setMoveRect(designRectToWorld(0, 213, 1024, 488));
    // The first garment is handed out only once the iron has landed, so iron_ is set before
    // beginIronClothes needs it.
    iron_->runAction(engine::Sequence::create(slideTo(kIronHome), call([this] { setClothesHandler(); })));
}

void IronLayer::setClothesHandler() {
    // The counter holds how many garments are still to be handed out. At 8 the garment tagged 8 is
    // fetched, then the counter drops to 7, which is that garment's index in clothesHandlers_. The
    // last round fetches tag 1 and uses index 0; the call after it finds 0 here and finishes.
    if (clothesCounter_ < 1) {
        finishEffect();
        return;
    }
    auto* clothes = dynamic_cast<TargetRectMoveItem*>(getChildByTag(clothesCounter_));
    --clothesCounter_;
    if (!clothes || !ironingBoard_) return;
    clothes->setTouchable(true);
    clothesHandlers_[static_cast<size_t>(clothesCounter_)].init(clothes, ironingBoard_, kPositionIronClothes);
}

PositionItemHandler* IronLayer::currentHandler() {
    // Before the first garment the counter is 8, one past the last index, so the answer is null;
    // afterwards it runs from 7 down to 0.
    if (clothesCounter_ < 0 || clothesCounter_ >= kClothesCount) return nullptr;
    return &clothesHandlers_[static_cast<size_t>(clothesCounter_)];
}

void IronLayer::beginIronClothes() {
    PositionItemHandler* handler = currentHandler();
    TargetRectMoveItem* clothes = handler ? handler->getTargetRectMoveItem() : nullptr;
    if (!iron_ || !clothes) return;
    iron_->setTouchable(true);
    // One handler serves the iron for the whole chore; each round points it at the current
    // garment.
    ironHandler_.init(iron_, clothes, kTowelIron);
}

void IronLayer::putIronedClothes() {
    PositionItemHandler* handler = currentHandler();
    TargetRectMoveItem* clothes = handler ? handler->getTargetRectMoveItem() : nullptr;
    if (!clothes || !foldedShelf_) return;
    clothes->setTouchable(true);
    // From now on the garment's start location is where it lies on the board, no longer the
    // basket.
    clothes->setStartLocation(clothes->getPosition());
    // The board's target goes before the shelf is set up, or the board would still count as a
    // place for the garment. The check keeps index 0 valid when the list is empty.
    if (!clothes->getTargetRects().empty()) clothes->removeTargetRect(0);
    // The handler that led the garment to the board is used again, now with the shelf as its
    // target.
    handler->init(clothes, foldedShelf_, kPositionIronedClothes);
}

void IronLayer::finishEffect() {
    FinishEffect::play(this, FinishEffect::cheer(3), [this] { ironLayerDone(); });
}

void IronLayer::ironLayerDone() {
    engine::NotificationCenter::getInstance()->postNotification(GameNotifications::ironLayerDone);
}

void IronLayer::onEnter() {
    engine::Layer::onEnter();
    auto* centre = engine::NotificationCenter::getInstance();
    // For each garment the three notifications are expected in the order registered here: on the
    // board, ironed, on the shelf.
    centre->addObserver(
        this, [this](engine::Ref*) { beginIronClothes(); }, GameNotifications::beginIronClothes);
    centre->addObserver(
        this, [this](engine::Ref*) { putIronedClothes(); }, GameNotifications::putIronedClothes);
    centre->addObserver(
        this, [this](engine::Ref*) { setClothesHandler(); }, GameNotifications::nextIronClothes);
}

void IronLayer::onExit() {
    // The observers capture `this`, so they may not outlive the layer's time on stage.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    engine::Layer::onExit();
}
