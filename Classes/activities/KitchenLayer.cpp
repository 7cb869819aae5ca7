/*
 * Shows a smeared counter, slides in a towel and a hand, and hands the wiping to a handler that
 * ties the towel to the smear. Setup runs in one pass from init: counter, smear, then the two
 * sliding items. After that, notifications drive the layer: one sends the hand away, another
 * starts the finishing effect, whose callback posts the layer's own done notification. The eraser
 * brush is owned by the layer, which passes it to the smear sprite and deletes it in the
 * destructor.
 */
#include "activities/KitchenLayer.h"

#include "Depends/Scribble/Scribble.h"
#include "activities/EraserBrush.h"
#include "activities/FinishEffect.h"
#include "effects/DaubSprite.h"
#include "engine/actions/Actions.h"
#include "engine/base/Autoreleased.h"
#include "engine/event/NotificationCenter.h"
#include "engine/scene/Sprite.h"
#include "kit/TargetRectMoveItem.h"
#include "shell/DesignSpace.h"
#include "shell/GameNotifications.h"
#include "shell/SoundUtil.h"
#include "shell/Util.h"

using engine::Point;

namespace {

const Point kDesk(558, 440);
const Point kSmear(490.5f, 392);
// Shares its y of 375.5 with both shown positions, so the towel and the hand slide in on a level
// line.
const Point kOffstage(1500, 375.5f);
const Point kTowelShown(918, 375.5f);
const Point kHandShown(1000, 375.5f);
constexpr float kSlideSeconds = 0.3f;

}  // namespace

KitchenLayer* KitchenLayer::create() {
    return engine::autoreleasedIfInit(new KitchenLayer(), &KitchenLayer::init);
}

KitchenLayer::KitchenLayer() : scribble_(EraserBrush::create()) {}

KitchenLayer::~KitchenLayer() {
    delete scribble_;
}

bool KitchenLayer::init() {
    if (!engine::Layer::init()) return false;
    if (engine::Sprite* desk = Util::getContentSprite("kitchen/desk.png")) {
        desk->setPosition(hd(kDesk));
        addChild(desk, 0);
    }
    initBlot();
    return true;
}

void KitchenLayer::initBlot() {
    smear_ = DaubSprite::create(scribble_, Util::getContentSprite("kitchen/desk_blot.png"));
    if (smear_) {
        smear_->setPosition(hd(kSmear));
        smear_->show();
        addChild(smear_, 0);
    }
    // Comes after the smear is made, because showHand binds the towel to smear_.
    showHand();
}

void KitchenLayer::showHand() {
    hand_ = Util::getContentSprite("dining_table/hand.png");
    if (hand_) {
        hand_->setPosition(hd(kOffstage));
        addChild(hand_, 0);
    }
    TargetRectMoveItem* towel =
        TargetRectMoveItem::create(Util::getContentFilePath("dining_table/towel.png").c_str());
    towel->setTouchable(true);
    towel->setMovingSoundEffect("Sounds/clean/comb_use.mp3");
    towel->setPosition(hd(kOffstage));
    towel->setMoveRect(designRectToWorld(68, 100, 1200, 545));
    addChild(towel, 0);
    // The handler needs both ends; without a smear the towel still slides in, but is bound to
    // nothing.
    if (smear_) towelHandler_.init(towel, smear_, kScribbleKitchenTowel);
    towel->runAction(engine::MoveTo::create(kSlideSeconds, hd(kTowelShown)));
    if (hand_) hand_->runAction(engine::MoveTo::create(kSlideSeconds, hd(kHandShown)));
    SoundUtil::getInstance()->playSound("Sounds/kitchen/hand.mp3");
}

void KitchenLayer::dismissHand() {
    if (hand_) hand_->runAction(engine::MoveTo::create(kSlideSeconds, hd(kOffstage)));
}

void KitchenLayer::finishEffect() {
    FinishEffect::play(this, FinishEffect::cheer(3), [this] { kitchenLayerFinish(); });
}

void KitchenLayer::kitchenLayerFinish() {
    engine::NotificationCenter::getInstance()->postNotification(GameNotifications::kitchenLayerDone);
}

void KitchenLayer::onEnter() {
    engine::Layer::onEnter();
    auto* centre = engine::NotificationCenter::getInstance();
    centre->addObserver(
        this, [this](engine::Ref*) { dismissHand(); }, GameNotifications::kitchenDismissHand);
    centre->addObserver(
        this, [this](engine::Ref*) { finishEffect(); }, GameNotifications::kitchenTowelActionDone);
}

void KitchenLayer::onExit() {
    // The observers registered in onEnter capture this, so they have to go when the layer leaves
    // the stage.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    engine::Layer::onExit();
}
