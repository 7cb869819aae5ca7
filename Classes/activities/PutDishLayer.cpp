/*
 * Sets up four places in a cupboard and brings plates for them one by one in a drawn order.
 * placedCount_ drives the chore: it is the index into that order, and the chore ends when it
 * reaches the number of plates. showHand is the hub. A delayed first call and later the
 * showNextPlate notification both lead to it, and it either brings a plate or starts the finish.
 * The number drawn for a plate also selects its place, by tag, and its handler.
 */
#include "activities/PutDishLayer.h"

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

// Where each place's centre falls; its bottom edge stands on a board of the cupboard.
constexpr Point kPlaces[PutDishLayer::kPlateCount] = {
    {299.5f, 290}, {692.5f, 491.5f}, {301, 500.5f}, {696.5f, 290}};
const Point kShelf(519, 453);
const Point kOffstage(1500, 375.5f);
const Point kHandShown(918, 375.5f);
const Point kPlateShown(800, 375.5f);

void playSound(const char* path) {
    SoundUtil::getInstance()->playSound(path);
}

}  // namespace

PutDishLayer* PutDishLayer::create() {
    return engine::autoreleasedIfInit(new PutDishLayer(), &PutDishLayer::init);
}

bool PutDishLayer::init() {
    if (!engine::Layer::init()) return false;
    // Numbers from 0 to 3, because each one is used as a child tag and as an index into
    // plateHandlers_.
    plateOrder_ = RandomOrder::draw(RandomOrder::range(0, 3));
    if (engine::Sprite* shelf = Util::getContentSprite("put_plate/desk.png")) {
        shelf->setPosition(hd(kShelf));
        addChild(shelf, 0);
    }
    initDishOnDesk();
    // The null argument means that nothing has been placed yet, so this call only brings the first
    // plate. It runs 0.4 s later, when carrierHand_, set just below, already exists.
    runAction(engine::Sequence::create(engine::DelayTime::create(0.4f),
                                       engine::CallFunc::create([this] { showHand(nullptr); })));
    carrierHand_ = Util::getContentSprite("wash_dishes/hand.png");
    if (!carrierHand_) carrierHand_ = engine::Sprite::create();  // an unloadable hand: the plates still come
    carrierHand_->setPosition(hd(kOffstage));
    addChild(carrierHand_, 0);
    return true;
}

void PutDishLayer::initDishOnDesk() {
    for (int k = 1; k <= kPlateCount; ++k) {
        engine::Sprite* place = Util::getContentSprite(Util::numberedName("put_plate/put_plate_%d.png", k));
        if (!place) {
            // An unloadable outline leaves a blank place of a plate's size, still a target for its plate.
            place = engine::Sprite::create();
            place->setContentSize(hd(engine::Size(180, 180)));
        }
        place->setAnchorPoint(Point(0.5f, 0));
        // The anchor is at the bottom edge, so the position is lowered by half the height to keep
        // the centre on kPlaces. In design units, a place 180 high and centred at 290 stands at
        // 200. This also makes it grow upwards from its board.
        place->setPosition(hd(kPlaces[k - 1]) - Point(0, place->getContentSize().height * 0.5f));
        // Tags run from 0 to 3 while the picture files count from 1 to 4.
        addChild(place, 0, k - 1);
        place->setScaleY(0.01f);
        // Starts are 0.2 s apart and each growth lasts 0.2 s, so one place is finished, with its
        // pop, as the next begins; the last is done at 0.8 s.
        place->runAction(
            engine::Sequence::create({engine::DelayTime::create(static_cast<float>(k - 1) * 0.2f),
                                      engine::EaseBackOut::create(engine::ScaleTo::create(0.2f, 1.0f, 1.0f)),
                                      engine::CallFunc::create([this] { popDishSound(); })}));
    }
}

void PutDishLayer::popDishSound() {
    playSound("Sounds/purchase/pop.mp3");
}

void PutDishLayer::showHand(engine::Ref* placed) {
    if (placed) ++placedCount_;
    // Checked before initPutDish, which would otherwise read plateOrder_ past its last entry.
    if (placedCount_ == kPlateCount) {
        finishEffect();
        return;
    }
    playSound("Sounds/kitchen/hand.mp3");
    // The hand may still be sliding out after dismissHand; two moves at once would pull it both
    // ways.
    carrierHand_->stopAllActions();
    carrierHand_->runAction(engine::MoveTo::create(0.3f, hd(kHandShown)));
    initPutDish();
}

void PutDishLayer::initPutDish() {
    // After a miss placedCount_ hasn't changed, so the same plate number is drawn from the order
    // again.
    const int k = plateOrder_[static_cast<size_t>(placedCount_)];
    // k counts from 0 and the files from 1: k = 2 loads plate_3_1.png and goes to the place with
    // tag 2.
    TargetRectMoveItem* plate = TargetRectMoveItem::create(
        Util::getContentFilePath(Util::numberedName("put_plate/plate_%d_1.png", k + 1)).c_str());
    plate->setTouchable(true);
    plate->setMoveRect(designRectToWorld(75, 90, 898, 634));
    plate->setPosition(hd(kOffstage));
    addChild(plate, 0);
    if (auto* place = static_cast<engine::Sprite*>(getChildByTag(k)))
        plateHandlers_[static_cast<size_t>(k)].init(plate, place, kPositionPlate);
    plate->runAction(engine::MoveTo::create(0.3f, hd(kPlateShown)));
}

void PutDishLayer::dismissHand() {
    carrierHand_->runAction(engine::MoveTo::create(0.3f, hd(kOffstage)));
}

void PutDishLayer::finishEffect() {
    FinishEffect::play(this, FinishEffect::bigStarsAndCheer(3), [this] { putDishLayerFinish(); });
}

void PutDishLayer::putDishLayerFinish() {
    engine::NotificationCenter::getInstance()->postNotification(GameNotifications::putDishLayerFinish);
}

void PutDishLayer::onEnter() {
    engine::Layer::onEnter();
    auto* centre = engine::NotificationCenter::getInstance();
    centre->addObserver(
        this, [this](engine::Ref* placed) { showHand(placed); }, GameNotifications::showNextPlate);
    centre->addObserver(
        this, [this](engine::Ref*) { dismissHand(); }, GameNotifications::dismissHand);
}

void PutDishLayer::onExit() {
    // Both callbacks capture this, so they are taken out before the layer leaves the stage.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    engine::Layer::onExit();
}
