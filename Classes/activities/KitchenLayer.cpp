#include "activities/KitchenLayer.h"

#include "Depends/Scribble/Scribble.h"
#include "activities/FinishEffect.h"
#include "effects/DaubSprite.h"
#include "engine/actions/Actions.h"
#include "engine/event/NotificationCenter.h"
#include "engine/scene/Sprite.h"
#include "kit/TargetRectMoveItem.h"
#include "shell/ScreenValues.h"
#include "shell/SoundUtil.h"
#include "shell/Util.h"
#include "shell/GameNotifications.h"

using engine::Point;

namespace {

// Design points of the standard set; the HD set doubles them.
Point hd(float x, float y) {
    return resourceType == 1 ? Point(x * 2, y * 2) : Point(x, y);
}

const Point kDesk(558, 440);
const Point kSmear(490.5f, 392);
const Point kOffstage(1500, 375.5f);
const Point kTowelShown(918, 375.5f);
const Point kHandShown(1000, 375.5f);
constexpr float kSlideSeconds = 0.3f;

}  // namespace

KitchenLayer* KitchenLayer::create() {
    auto* layer = new KitchenLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

KitchenLayer::KitchenLayer() {
    scribble_ = new Scribble(Util::getUISprite("pen/brush_96.png"));
    scribble_->setBrushShader();
    scribble_->setTargetSolid(true);
    scribble_->setTargetAlphaTestValue(0);
    scribble_->setBrushType(ScribbleBrushTypeErase);
}

KitchenLayer::~KitchenLayer() {
    delete scribble_;
}

bool KitchenLayer::init() {
    if (!engine::Layer::init()) return false;
    if (engine::Sprite* desk = Util::getContentSprite("kitchen/desk.png")) {
        desk->setPosition(hd(kDesk.x, kDesk.y));
        addChild(desk, 0);
    }
    initBlot();
    return true;
}

void KitchenLayer::initBlot() {
    smear_ = DaubSprite::create(scribble_, Util::getContentSprite("kitchen/desk_blot.png"));
    if (smear_) {
        smear_->setPosition(hd(kSmear.x, kSmear.y));
        smear_->show();
        addChild(smear_, 0);
    }
    showHand();
}

void KitchenLayer::showHand() {
    hand_ = Util::getContentSprite("dining_table/hand.png");
    if (hand_) {
        hand_->setPosition(hd(kOffstage.x, kOffstage.y));
        addChild(hand_, 0);
    }
    TargetRectMoveItem* towel =
        TargetRectMoveItem::create(Util::getContentFilePath("dining_table/towel.png").c_str());
    towel->setTouchable(true);
    towel->setMovingSoundEffect("Sounds/clean/comb_use.mp3");
    towel->setPosition(hd(kOffstage.x, kOffstage.y));
    const Point origin = hd(68, 100);
    const Point size = hd(1200, 545);
    towel->setMoveRect(engine::Rect(origin, engine::Size(size.x, size.y)));
    addChild(towel, 0);
    if (smear_) towelHandler_.init(towel, smear_, kScribbleKitchenTowel);
    towel->runAction(engine::MoveTo::create(kSlideSeconds, hd(kTowelShown.x, kTowelShown.y)));
    if (hand_) hand_->runAction(engine::MoveTo::create(kSlideSeconds, hd(kHandShown.x, kHandShown.y)));
    SoundUtil::getInstance()->playSound("Sounds/kitchen/hand.mp3");
}

void KitchenLayer::dismissHand() {
    if (hand_) hand_->runAction(engine::MoveTo::create(kSlideSeconds, hd(kOffstage.x, kOffstage.y)));
}

void KitchenLayer::finishEffect() {
    FinishEffect::play(this, "scene_select/star.plist", 3.0f, [this] { kitchenLayerFinish(); });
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
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    engine::Layer::onExit();
}
