/*
 * Runs the table chore as a chain of steps, each started by the end of a slide, by a pause or by a
 * notification. While serving, showTary sends the hand in and initDish puts a food beside it; the
 * placing comes back to showTary, which counts it and goes round again. After six foods
 * showClearingTary raises stage_ to 2, and the plates, the towel and the final cheer follow. Both
 * stages end through finishEffect and diningLayerFinish, which read stage_ to tell which ending is
 * meant. The hand sprite is kept throughout and only its children change.
 */
#include "activities/DiningLayer.h"

#include "activities/FinishEffect.h"
#include "engine/actions/Actions.h"
#include "engine/base/Autoreleased.h"
#include "engine/event/NotificationCenter.h"
#include "engine/scene/Sprite.h"
#include "kit/TargetRectMoveItem.h"
#include "shell/DesignSpace.h"
#include "shell/GameNotifications.h"
#include "shell/RandomOrder.h"
#include "shell/ScreenValues.h"
#include "shell/SoundUtil.h"
#include "shell/Util.h"

using engine::Point;

namespace {

// Design coordinates, passed through hd() before use; entry k - 1 is the place of food_<k>_1.png.
constexpr Point kFoodSpots[DiningLayer::kFoodCount] = {
    {708, 503.5f}, {524.5f, 584.5f}, {335, 515}, {316, 289}, {536.5f, 205.5f}, {735.5f, 269},
};

struct DirtyPlate {
    int picture;  // desk_plate_<n>, and the tag of the stack it goes onto
    Point position;
};
// The first and last plates go to the stack tagged 1 and the middle two to the stack tagged 2, so
// each stack is due two plates.
constexpr DirtyPlate kDirtyPlates[DiningLayer::kPlateCount] = {
    {1, {409, 473}}, {2, {650.5f, 493.5f}}, {2, {402.5f, 285.5f}}, {1, {658, 299}}};

const Point kTable(520.5f, 384);
// This and the three stops below share y = 375.5, so the hand and the towel slide level.
const Point kOffstage(1500, 375.5f);
const Point kTrayShown(918, 375.5f);
const Point kOnTray(870, 375.5f);
const Point kHandBesideTowel(1000, 375.5f);
constexpr float kSlideSeconds = 0.3f;

// The standard move area of this layer's items, in world points.
engine::Rect moveArea() {
    // The area spans the screen's width, starts 60 design units up and is 80% of the screen's
    // height.
    return layerToWorld(engine::Rect(hd(0, 60), engine::Size(screenSize.width, screenSize.height * 0.8f)));
}

void playSound(const char* path) {
    SoundUtil::getInstance()->playSound(path);
}

}  // namespace

DiningLayer* DiningLayer::create() {
    return engine::autoreleasedIfInit(new DiningLayer(), &DiningLayer::init);
}

bool DiningLayer::init() {
    if (!engine::Layer::init()) return false;
    // The numbers run from 0: a drawn 3 means food_4.png and its place foodSpots_[3].
    foodOrder_ = RandomOrder::draw(RandomOrder::range(0, 5));
    if (engine::Sprite* desk = Util::getContentSprite("dining_table/desk.png")) {
        desk->setPosition(hd(kTable));
        addChild(desk, 0);
    }
    for (int k = 1; k <= kFoodCount; ++k) {
        engine::Sprite* spot = Util::getContentSprite(Util::numberedName("dining_table/food_%d_1.png", k));
        // A picture that cannot be loaded leaves its place blank; the chore still plays.
        if (!spot) {
            spot = engine::Sprite::create();
            spot->setContentSize(hd(engine::Size(160, 130)));  // a food's size, still its target
        }
        spot->setPosition(hd(kFoodSpots[k - 1]));
        addChild(spot, 0);
        foodSpots_[static_cast<size_t>(k - 1)] = spot;
    }
    initTray();
    // The null argument counts nothing, so the first food comes with placedCount_ still 0.
    showTary(nullptr);
    return true;
}

void DiningLayer::initTray() {
    trayHand_ = Util::getContentSprite("wash_dishes/hand.png");
    if (!trayHand_) trayHand_ = engine::Sprite::create();  // an unloadable hand: the tray still comes
    trayHand_->setPosition(hd(kOffstage));
    addChild(trayHand_, 1);
    if (engine::Sprite* tray = Util::getContentSprite("dining_table/tray_plate.png")) {
        const engine::Size& hand = trayHand_->getContentSize();
        tray->setPosition(hand.width * 0.4f, hand.height * 0.5f);
        // As a child of the hand, the tray follows each of the hand's slides.
        trayHand_->addChild(tray);
    }
}

void DiningLayer::showTary(engine::Ref* placed) {
    if (placed) ++placedCount_;
    // Tested after the counting, so the sixth placing raises 5 to 6 and ends the serving before
    // initDish could read past the end of foodOrder_.
    if (placedCount_ == kFoodCount) {
        finishEffect();
        return;
    }
    playSound("Sounds/kitchen/hand.mp3");
    // The slide out begun by dismissTary may still be running; without this stop two moves would
    // pull the hand at once.
    trayHand_->stopAllActions();
    trayHand_->runAction(engine::Sequence::create(engine::MoveTo::create(kSlideSeconds, hd(kTrayShown)),
                                                  engine::CallFunc::create([this] { initDish(); })));
}

void DiningLayer::initDish() {
    playSound("Sounds/kitchen/dish_pop.mp3");
    // placedCount_ doubles as the index of the next food, so a miss, which does not raise it,
    // brings the same food again. With an order starting 3, 0 and one food placed, k is 0:
    // food_1.png is served and belongs on foodSpots_[0].
    const int k = foodOrder_[static_cast<size_t>(placedCount_)];
    TargetRectMoveItem* food = TargetRectMoveItem::create(
        Util::getContentFilePath(Util::numberedName("dining_table/food_%d.png", k + 1)).c_str());
    food->setTouchable(true);
    food->setMoveRect(moveArea());
    food->setPosition(hd(kOnTray));
    // A child of the layer, not of the hand, so the food stays behind when dismissTary takes the
    // tray away.
    addChild(food, 1);
    foodHandlers_[static_cast<size_t>(k)].init(food, foodSpots_[static_cast<size_t>(k)], kPositionDiningDish);
    food->setScale(0.01f);
    food->runAction(engine::EaseBackOut::create(engine::ScaleTo::create(0.3f, 1.0f)));
}

void DiningLayer::dismissTary() {
    trayHand_->runAction(engine::MoveTo::create(kSlideSeconds, hd(kOffstage)));
}

void DiningLayer::showClearingTary() {
    // From here on finishEffect and diningLayerFinish take their end-of-chore branches.
    stage_ = 2;
    for (size_t k = 0; k < foodSpots_.size(); ++k) {
        if (foodSpots_[k]) foodSpots_[k]->removeFromParentAndCleanup(true);
        // The layer's hold on the spot is gone, so the pointer is cleared rather than left to
        // dangle.
        foodSpots_[k] = nullptr;
        if (TargetRectMoveItem* food = foodHandlers_[k].getTargetRectMoveItem())
            food->removeFromParentAndCleanup(true);
    }
    const engine::Size& hand = trayHand_->getContentSize();
    if (engine::Sprite* stack = Util::getContentSprite("dining_table/desk_plate_1.png")) {
        // The stacks sit just beyond the two ends of the hand's height: for a hand 200 high, y is
        // 220 for this one and -20 for the other.
        stack->setPosition(hand.width * 0.4f, hand.height * 1.1f);
        // The last argument is the tag; it must equal DirtyPlate::picture, by which initDirtyDish
        // looks the stack up.
        trayHand_->addChild(stack, 0, 1);
    }
    if (engine::Sprite* stack = Util::getContentSprite("dining_table/desk_plate_2.png")) {
        stack->setPosition(hand.width * 0.4f, -hand.height * 0.1f);
        trayHand_->addChild(stack, 0, 2);
    }
    playSound("Sounds/kitchen/hand.mp3");
    trayHand_->stopAllActions();
    trayHand_->runAction(engine::Sequence::create(engine::MoveTo::create(kSlideSeconds, hd(kTrayShown)),
                                                  engine::CallFunc::create([this] { initDirtyDish(); })));
}

void DiningLayer::initDirtyDish() {
    stain_ = Util::getContentSprite("dining_table/blot.png");
    if (stain_) {
        stain_->setPosition(hd(kTable));
        stain_->setOpacity(0);
        addChild(stain_, 0);
        stain_->runAction(engine::FadeIn::create(0.5f));
    }
    playSound("Sounds/kitchen/4dishpop.mp3");
    for (int i = 0; i < kPlateCount; ++i) {
        const DirtyPlate& entry = kDirtyPlates[i];
        TargetRectMoveItem* plate = TargetRectMoveItem::create(
            Util::getContentFilePath(Util::numberedName("dining_table/desk_plate_%d.png", entry.picture))
                .c_str());
        plate->setTouchable(true);
        plate->setTouchEndHandleType(2);
        plate->setMoveRect(moveArea());
        plate->setPosition(hd(entry.position));
        plate->setStartLocation(hd(entry.position));
        plate->setScale(0.01f);
        plate->runAction(engine::EaseBackOut::create(engine::ScaleTo::create(0.2f, 1.0f)));
        addChild(plate, 0);
        // The cast holds because tags 1 and 2 are given only to the sprites added in
        // showClearingTary, which must have run first.
        auto* stack = static_cast<engine::Sprite*>(trayHand_->getChildByTag(entry.picture));
        if (stack) plateHandlers_[static_cast<size_t>(i)].init(plate, stack, kPickDiningDish);
    }
}

void DiningLayer::countPickDishes() {
    ++pickedCount_;
    // An exact match, so the towel is sent for once, on the fourth plate, and a further count
    // would not send another.
    if (pickedCount_ != kPlateCount) return;
    // The pause of 0.35 s outlasts the 0.3 s slide, so the hand is offstage before showTowel
    // empties it and brings it back.
    runAction(engine::Sequence::create({engine::CallFunc::create([this] { dismissTary(); }),
                                        engine::DelayTime::create(0.35f),
                                        engine::CallFunc::create([this] { showTowel(); })}));
}

void DiningLayer::showTowel() {
    playSound("Sounds/kitchen/hand.mp3");
    TargetRectMoveItem* towel =
        TargetRectMoveItem::create(Util::getContentFilePath("dining_table/towel.png").c_str());
    towel->setTouchable(true);
    towel->setPosition(hd(kOffstage));
    towel->setMovingSoundEffect("Sounds/kitchen/comb_use.mp3");
    towel->setMoveRect(moveArea());
    addChild(towel, 1);
    towel->runAction(engine::MoveTo::create(kSlideSeconds, hd(kTrayShown)));
    if (stain_) towelHandler_.init(towel, stain_, kTowelDining);
    // Takes off the tray and both stacks while the hand is out of sight, so it returns empty.
    trayHand_->removeAllChildrenWithCleanup(true);
    trayHand_->stopAllActions();
    // The hand and the towel set off together from x = 1500 and take the same 0.3 s; the hand
    // stops at 1000, 82 design units to the right of the towel at 918.
    trayHand_->runAction(engine::MoveTo::create(kSlideSeconds, hd(kHandBesideTowel)));
}

void DiningLayer::dismissHand() {
    trayHand_->runAction(engine::MoveTo::create(kSlideSeconds, hd(kOffstage)));
}

void DiningLayer::finishEffect() {
    // Stage 2 gets here through towelWorkDone, stage 1 through showTary after the sixth food.
    if (stage_ == 2) {
        FinishEffect::play(this, FinishEffect::cheer(5), [this] { diningLayerFinish(); });
        return;
    }
    // The end of the serving: big stars, no voice; the clearing follows.
    FinishEffect::play(this, FinishEffect::bigStars(3), [this] { diningLayerFinish(); });
}

void DiningLayer::diningLayerFinish() {
    // showClearingTary changes stage_, so the next call passes this branch and posts the end of
    // the chore.
    if (stage_ == 1) {
        showClearingTary();
        return;
    }
    engine::NotificationCenter::getInstance()->postNotification(GameNotifications::diningLayerFinish);
}

void DiningLayer::onEnter() {
    engine::Layer::onEnter();
    auto* centre = engine::NotificationCenter::getInstance();
    // These observers exist only from here on, which is why init starts the first tray by calling
    // showTary directly.
    centre->addObserver(
        this, [this](engine::Ref* placed) { showTary(placed); }, GameNotifications::showNextDish);
    centre->addObserver(
        this, [this](engine::Ref*) { dismissTary(); }, GameNotifications::dismissTray);
    centre->addObserver(
        this, [this](engine::Ref*) { countPickDishes(); }, GameNotifications::diningPickCount);
    centre->addObserver(
        this, [this](engine::Ref*) { dismissHand(); }, GameNotifications::diningOffHand);
    centre->addObserver(
        this, [this](engine::Ref*) { finishEffect(); }, GameNotifications::towelWorkDone);
}

void DiningLayer::onExit() {
    // The observers capture `this`, so they must be gone before the layer can be destroyed.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    engine::Layer::onExit();
}
