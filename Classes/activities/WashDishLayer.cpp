/*
 * Drives the chore as a ring of timed actions and notifications around dishIndex_, the count of
 * dishes brought so far. showHand brings a dish in; spongeNotice then calls the sponges and binds
 * them to that dish's dirt, and spongeWorkDone locks them and starts the water. When the water
 * stops, pickWashedDish carries the dish off and calls showHand again, which ends the ring once
 * the count reaches kDishCount. The notifications are heard only between onEnter and onExit, so
 * the ring needs the layer on stage.
 */
#include "activities/WashDishLayer.h"

#include "activities/FinishEffect.h"
#include "effects/BubbleNode.h"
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

// Design points, turned into screen points by hd() where they are used. The entry at i - 1 belongs
// to sponge picture i.
constexpr Point kSpongePlaces[WashDishLayer::kSpongeCount] = {
    {107.5f, 443.5f}, {115.5f, 258.5f}, {923.5f, 531.5f}};
const Point kFaucet(509, 580.5f);
const Point kPuddle(517.5f, 391);
// Right of the 1024-wide design, so the hand and the dishes wait out of sight. The shown places
// share its y, so the slide in is level.
const Point kOffstage(1500, 375.5f);
const Point kHandShown(918, 375.5f);
const Point kDishShown(800, 375.5f);
constexpr int kBubbleNodeTag = 3;
constexpr int kMaxBubbles = 50;
const char* const kPulseKey = "spongeAction";

void playSound(const char* path) {
    SoundUtil::getInstance()->playSound(path);
}

}  // namespace

WashDishLayer* WashDishLayer::create() {
    return engine::autoreleasedIfInit(new WashDishLayer(), &WashDishLayer::init);
}

// Taken from the screen size at each call. On a 1024 x 768 screen it starts at about (290, 197)
// and measures about 460 x 380.
engine::Rect WashDishLayer::sinkArea() {
    return engine::Rect(Point(screenSize.width * 0.2832f, screenSize.height * 0.2565f),
                        engine::Size(screenSize.width * 0.4492f, screenSize.height * 0.4948f));
}

bool WashDishLayer::init() {
    if (!engine::Layer::init()) return false;
    // Each drawn number picks both a handler (k) and a picture (k + 1), so 0 stands for
    // dishHandlers_[0] and plate_1.png.
    dishOrder_ = RandomOrder::draw(RandomOrder::range(0, 4));

    engine::Sprite* faucet = Util::getContentSprite("wash_dishes/faucet.png");
    waterStream_ = Util::getContentSprite("wash_dishes/water_1.png");
    puddle_ = Util::getContentSprite("wash_dishes/waterlogging.png");
    carrierHand_ = Util::getContentSprite("wash_dishes/hand.png");
    // A picture that cannot be loaded leaves its place blank; the chore still plays.
    for (engine::Sprite** sprite : {&faucet, &waterStream_, &puddle_, &carrierHand_})
        if (!*sprite) *sprite = engine::Sprite::create();
    faucet->setPosition(hd(kFaucet));
    addChild(faucet, 2);
    const engine::Size& tap = faucet->getContentSize();
    // Centred in the faucet's own coordinates, as its child; the negative z order draws the water
    // behind the tap.
    waterStream_->setPosition(tap.width * 0.5f, tap.height * 0.5f);
    waterStream_->setOpacity(0);
    faucet->addChild(waterStream_, -1);
    // A frame that fails to load is left out, and with none at all the still water picture is
    // kept.
    std::vector<engine::SpriteFrame*> frames;
    for (int k = 3; k <= 5; ++k) {
        if (engine::Sprite* frame = Util::getContentSprite(Util::numberedName("wash_dishes/water_%d.png", k)))
            frames.push_back(frame->getDisplayFrame());
    }
    if (!frames.empty()) {
        engine::Animation* running = engine::Animation::create(frames, 0.1f);
        // The water runs from the start, unseen at opacity 0, so waterEffectAnimate only has to
        // fade it in and out.
        waterStream_->runAction(engine::RepeatForever::create(engine::Animate::create(running)));
    }

    puddle_->setPosition(hd(kPuddle));
    puddle_->setOpacity(0);
    addChild(puddle_, 1);
    carrierHand_->setPosition(hd(kOffstage));
    addChild(carrierHand_, 0);

    for (int i = 1; i <= kSpongeCount; ++i) {
        TargetRectMoveItem* sponge = TargetRectMoveItem::create(
            Util::getContentFilePath(Util::numberedName("wash_dishes/sponge_%d.png", i)).c_str());
        const Point place = hd(kSpongePlaces[i - 1]);
        sponge->setPosition(place);
        // The start location is the same point as the position, in screen points and not design
        // points.
        sponge->setStartLocation(place);
        sponge->setTouchEndHandleType(2);
        sponge->setMovingSoundEffect("Sounds/kitchen/wash_dish.mp3");
        sponge->setMoveRect(designRectToWorld(0, 126, 1300, 517));
        sponge->setTag(i - 1);
        addChild(sponge, 0);
        sponges_[static_cast<size_t>(i - 1)] = sponge;
        // The sponges pop up one after another, starting at 0, 0.2 and 0.4 s. The last is full
        // size at 0.6 s, which is when the first showHand below is due.
        sponge->setScale(0.01f);
        sponge->runAction(
            engine::Sequence::create({engine::DelayTime::create(static_cast<float>(i - 1) * 0.2f),
                                      engine::EaseBackOut::create(engine::ScaleTo::create(0.2f, 1.0f)),
                                      engine::CallFunc::create([this] { showSpongeSound(); })}));
    }
    runAction(engine::Sequence::create(engine::DelayTime::create(0.6f),
                                       engine::CallFunc::create([this] { showHand(); })));
    return true;
}

void WashDishLayer::showSpongeSound() {
    playSound("Sounds/purchase/pop.mp3");
}

// dishIndex_ counts the dishes brought, so the current one is at dishIndex_ - 1 in the order. With
// an order starting 3, 0 and dishIndex_ at 2, the answer is the item of dishHandlers_[0].
TargetRectMoveItem* WashDishLayer::getCurrentDish() const {
    if (dishIndex_ == 0) return nullptr;
    return dishHandlers_[static_cast<size_t>(dishOrder_[static_cast<size_t>(dishIndex_ - 1)])]
        .getTargetRectMoveItem();
}

void WashDishLayer::showHand() {
    if (dishIndex_ >= kDishCount) {
        finishEffect();
        return;
    }
    playSound("Sounds/kitchen/hand.mp3");
    carrierHand_->runAction(engine::MoveTo::create(0.3f, hd(kHandShown)));
    // Must come before the increment: initWashDish reads dishIndex_ as the place of the dish to
    // bring. The other way round, the first dish would be skipped and the fifth would read past
    // the end of dishOrder_.
    initWashDish();
    ++dishIndex_;
}

// Builds the dish offstage and slides it in over 0.3 s, in step with the hand. The dirt and the
// bubbles are its children, so they travel with it; dirt_ and bubbleNode_ are set anew for each
// dish.
void WashDishLayer::initWashDish() {
    const int k = dishOrder_[static_cast<size_t>(dishIndex_)];
    TargetRectMoveItem* dish = TargetRectMoveItem::create(
        Util::getContentFilePath(Util::numberedName("wash_dishes/plate_%d.png", k + 1)).c_str());
    dish->setTouchable(true);
    dish->setMoveRect(
        layerToWorld(engine::Rect(hd(0, 80), engine::Size(screenSize.width, screenSize.height * 0.65f))));
    dish->setPosition(hd(kOffstage));
    addChild(dish, 0);
    dishHandlers_[static_cast<size_t>(k)].init(dish, sinkArea());

    const engine::Size& size = dish->getContentSize();
    dirt_ = Util::getContentSprite(Util::numberedName("wash_dishes/plate_%d_1.png", k + 1));
    // Without a dirt picture dirt_ is null, and spongeHandlerInit leaves the sponges unbound.
    if (dirt_) {
        dirt_->setPosition(size.width * 0.5f, size.height * 0.5f);
        dish->addChild(dirt_);
    }
    bubbleNode_ = BubbleNode::create(Util::getContentFilePath("wash_dishes/bubble_1.png"));
    if (bubbleNode_) {
        bubbleNode_->setPosition(0, 0);
        bubbleNode_->setMaxBubbles(kMaxBubbles);
        bubbleNode_->setTouchEnabled(false);
        dish->addChild(bubbleNode_, 0, kBubbleNodeTag);
    }
    dish->runAction(engine::MoveTo::create(0.3f, hd(kDishShown)));
}

void WashDishLayer::dismissHand() {
    carrierHand_->runAction(engine::MoveTo::create(0.3f, hd(kOffstage)));
}

void WashDishLayer::spongeNotice() {
    // Cleared for each settled dish, or spongeWorkDone would ignore the report for this one.
    rinsing_ = false;
    // The first pulse comes after 0.1 s, the next ones every 3 s until spongeNoticeCancel removes
    // the same key.
    schedule([this](float dt) { spongeAction(dt); }, kPulseKey, kPulseInterval, engine::Node::kRepeatForever,
             0.1f);
    spongeHandlerInit();
}

void WashDishLayer::spongeAction(float) {
    for (TargetRectMoveItem* sponge : sponges_) {
        sponge->setTouchable(true);
        // Two swells of 0.4 s each; 0.8 s in all ends well within the 3 s interval, so one pulse
        // does not run into the next.
        sponge->runAction(engine::Sequence::create(
            {engine::ScaleTo::create(0.2f, 1.1f), engine::ScaleTo::create(0.2f, 1.0f),
             engine::ScaleTo::create(0.2f, 1.1f), engine::ScaleTo::create(0.2f, 1.0f)}));
    }
}

void WashDishLayer::spongeHandlerInit() {
    TargetRectMoveItem* dish = getCurrentDish();
    if (!dish || !dirt_) return;
    // One read-back of the dish for all the sponges: each waits for the renderer.
    const engine::RefPtr<engine::Image> dishPixels = TowelHandler::renderDishPixels(dish);
    // Bound again for every dish, since the dirt, the dish and its pixels are new each time.
    for (size_t i = 0; i < sponges_.size(); ++i) {
        sponges_[i]->setTouchable(true);
        spongeHandlers_[i].init(sponges_[i], dirt_, dish, dishPixels);
    }
}

void WashDishLayer::spongeNoticeCancel() {
    unschedule(kPulseKey);
}

void WashDishLayer::spongeWorkDone() {
    if (rinsing_) return;
    rinsing_ = true;
    // Locked during the rinse; spongeHandlerInit frees them once the next dish has settled.
    for (TargetRectMoveItem* sponge : sponges_) sponge->setTouchable(false);
    waterEffectAnimate();
}

// The tap takes 0.5 + 3.0 + 0.2 = 3.7 s before the dish is fetched. The puddle is full after 3 s,
// so it is complete before the water fades.
void WashDishLayer::waterEffectAnimate() {
    playSound("Sounds/kitchen/water.mp3");
    waterStream_->runAction(engine::Sequence::create(
        {engine::FadeIn::create(0.5f), engine::DelayTime::create(3.0f), engine::FadeOut::create(0.2f),
         engine::CallFunc::create([this] { pickWashedDish(); })}));
    puddle_->runAction(engine::FadeIn::create(3.0f));
    if (bubbleNode_) bubbleNode_->removeAllBubble();
}

// The hand needs 0.5 s to reach the dish's place, so the dish waits that long and both leave
// together. showHand runs after 1 s, with the hand offstage again. Until then dishIndex_ is
// unchanged, so getCurrentDish still gives the washed dish.
void WashDishLayer::pickWashedDish() {
    carrierHand_->runAction(engine::Sequence::create({engine::MoveTo::create(0.5f, hd(kDishShown)),
                                                      engine::MoveTo::create(0.5f, hd(kOffstage)),
                                                      engine::CallFunc::create([this] { showHand(); })}));
    if (TargetRectMoveItem* dish = getCurrentDish()) {
        dish->runAction(engine::Sequence::create(engine::DelayTime::create(0.5f),
                                                 engine::MoveTo::create(0.5f, hd(kOffstage))));
    }
    puddle_->runAction(engine::FadeOut::create(0.2f));
}

void WashDishLayer::finishEffect() {
    // The finish notification is posted from the callback, so it waits for the effect.
    FinishEffect::play(this, FinishEffect::cheer(5), [this] { washLayerFinish(); });
}

void WashDishLayer::washLayerFinish() {
    engine::NotificationCenter::getInstance()->postNotification(GameNotifications::washDishLayerFinish);
}

// The observers capture this, so onExit must remove them all; otherwise a later post could call
// into a layer that is gone.
void WashDishLayer::onEnter() {
    engine::Layer::onEnter();
    auto* centre = engine::NotificationCenter::getInstance();
    centre->addObserver(
        this, [this](engine::Ref*) { dismissHand(); }, GameNotifications::dismissHand);
    centre->addObserver(
        this, [this](engine::Ref*) { spongeNotice(); }, GameNotifications::spongeNotice);
    centre->addObserver(
        this, [this](engine::Ref*) { spongeNoticeCancel(); }, GameNotifications::spongeNoticeCancel);
    centre->addObserver(
        this, [this](engine::Ref*) { spongeWorkDone(); }, GameNotifications::spongeWorkDone);
}

void WashDishLayer::onExit() {
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    engine::Layer::onExit();
}
