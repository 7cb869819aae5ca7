/*
 * Drives the bedroom chore as a chain of action callbacks and notifications, with no per-frame
 * update. init builds the blot and the bin, the end of the bin's rise creates the balls, and
 * counted bedroomPickCount notifications lead to the mop. mopActionDone then starts the closing
 * effect, whose callback posts bedroomLayerDone. The steps share the blot, the bin halves and one
 * brush object, so each of these has to be set up before the step that uses it.
 */
#include "activities/BedroomLayer.h"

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

// Positions are in design units and go through hd() when used; delay is in seconds. Rotation is in
// degrees, positive for balls from the left and negative for balls from the right.
struct BallEntry {
    Point start;
    Point end;
    float rotation;
    float delay;
};

// Two balls come from the right, two from the left, half a second apart.
constexpr BallEntry kBalls[4] = {
    {{1300, 501.5f}, {495, 501.5f}, -1080, 0.0f},
    {{-500, 239.5f}, {404, 239.5f}, 1080, 0.5f},
    {{-500, 205}, {688.5f, 205}, 1080, 1.0f},
    {{1300, 228.5f}, {1029, 228.5f}, -1080, 1.5f},
};

const Point kBlot(503.5f, 306.5f);
// The three bin positions share one x, so the bin moves straight up and down.
const Point kBinHidden(171.5f, -200);
const Point kBinShown(171.5f, 84);
const Point kBinGone(171.5f, -500);
const Point kMopOffstage(1500, 352.5f);
const Point kMopShown(804.5f, 352.5f);

}  // namespace

BedroomLayer* BedroomLayer::create() {
    return engine::autoreleasedIfInit(new BedroomLayer(), &BedroomLayer::init);
}

// The brush is made in the constructor because initBlot, called from init, hands it to the blot.
BedroomLayer::BedroomLayer() : scribble_(EraserBrush::create()) {}

BedroomLayer::~BedroomLayer() {
    delete scribble_;
}

bool BedroomLayer::init() {
    if (!engine::Layer::init()) return false;
    initBlot();
    initTrash();
    return true;
}

void BedroomLayer::initBlot() {
    blot_ = DaubSprite::create(scribble_, Util::getContentSprite("bedroom/blot.png"));
    if (!blot_) return;
    blot_->setPosition(hd(kBlot));
    blot_->show();
    addChild(blot_, 0);
}

void BedroomLayer::initTrash() {
    trashFront_ = Util::getContentSprite("bedroom/trash_1.png");
    trashBack_ = Util::getContentSprite("bedroom/trash_2.png");
    if (!trashFront_ || !trashBack_) return;
    for (engine::Sprite* half : {trashFront_, trashBack_}) half->setPosition(hd(kBinHidden));
    addChild(trashFront_, 2);
    addChild(trashBack_, 1);
    const Point shown = hd(kBinShown);
    trashFront_->runAction(engine::EaseBackOut::create(engine::MoveTo::create(0.5f, shown)));
    // Only the back half carries the callback; on both halves it would create the balls twice.
    trashBack_->runAction(
        engine::Sequence::create(engine::EaseBackOut::create(engine::MoveTo::create(0.5f, shown)),
                                 engine::CallFunc::create([this] { initSpitball(); })));
}

void BedroomLayer::initSpitball() {
    for (int i = 1; i <= 4; ++i) {
        // Pictures are numbered from 1, while the table, the tags and the handlers count from 0:
        // ball 1 uses kBalls[0], tag 0 and handler 0.
        const BallEntry& entry = kBalls[i - 1];
        TargetRectMoveItem* ball = TargetRectMoveItem::create(
            Util::getContentFilePath(Util::numberedName("bedroom/spitball_%d.png", i)).c_str());
        ball->setPosition(hd(entry.start));
        ball->setTag(i - 1);
        ball->setMoveRect(
            layerToWorld(engine::Rect(hd(0, 100), engine::Size(screenSize.width, screenSize.height * 0.6f))));
        addChild(ball, 0);
        pickHandlers_[static_cast<size_t>(i - 1)].init(ball, trashFront_, kPickBedroomSpitball);
        // The last ball waits 1.5 s and rolls for 1 s, so it can be picked up 2.5 s after this
        // call.
        ball->runAction(engine::Sequence::create({
            engine::DelayTime::create(entry.delay),
            engine::Spawn::create(engine::MoveTo::create(1.0f, hd(entry.end)),
                                  engine::RotateTo::create(1.0f, entry.rotation)),
            engine::CallFunc::create([this] { showSpitBallSound(); }),
            engine::CallFuncN::create([this](engine::Node* node) { spitballShowDone(node); }),
        }));
    }
}

void BedroomLayer::showSpitBallSound() {
    SoundUtil::getInstance()->playSound("Sounds/clean/paper2.mp3");
}

void BedroomLayer::spitballShowDone(engine::Node* node) {
    // The cast holds because this runs only as the last step of a ball's own action, which passes
    // the ball itself.
    auto* ball = static_cast<TargetRectMoveItem*>(node);
    // The tag gives back the picture number: tag 2 shows spitball_3_1.png.
    Util::setContentPicture(ball, Util::numberedName("bedroom/spitball_%d_1.png", ball->getTag() + 1));
    ball->setTouchable(true);
}

void BedroomLayer::updateSpitballCount() {
    ++pickCount_;
    // The count starts at 1, so the first three notifications give 2, 3 and 4 and return here; the
    // fourth gives 5 and goes on. This relies on exactly one notification for each ball.
    if (pickCount_ <= 4) return;
    const Point gone = hd(kBinGone);
    for (engine::Sprite* half : {trashFront_, trashBack_}) {
        if (half) half->runAction(engine::EaseBackIn::create(engine::MoveTo::create(0.5f, gone)));
    }
    initMop();
}

void BedroomLayer::initMop() {
    TargetRectMoveItem* mop = TargetRectMoveItem::create(Util::getContentFilePath("bedroom/mop.png").c_str());
    mop->setTouchable(true);
    mop->setMovingSoundEffect("Sounds/clean/comb_use.mp3");
    mop->setPosition(hd(kMopOffstage));
    const engine::Size size = mop->getContentSize();
    // The left edge moves in by 0.3 of the mop's width and the rectangle's width shrinks by as
    // much, so it still ends at the screen's right edge. A mop 200 wide on a screen 1000 wide gets
    // 60 to 1000.
    mop->setMoveRect(layerToWorld(
        engine::Rect(Point(size.width * 0.3f, size.height * 0.45f),
                     engine::Size(screenSize.width - size.width * 0.3f, screenSize.height * 0.6f))));
    addChild(mop, 0);
    // Without a blot the mop still slides in, but it has nothing to rub.
    if (blot_) mopHandler_.init(mop, blot_, kScribbleMop);
    mop->runAction(engine::EaseBackOut::create(engine::MoveTo::create(0.5f, hd(kMopShown))));
}

void BedroomLayer::finishEffect() {
    FinishEffect::play(this, FinishEffect::cheer(3), [this] { bedroomLayerFinish(); });
}

void BedroomLayer::bedroomLayerFinish() {
    engine::NotificationCenter::getInstance()->postNotification(GameNotifications::bedroomLayerDone);
}

void BedroomLayer::onEnter() {
    engine::Layer::onEnter();
    auto* centre = engine::NotificationCenter::getInstance();
    // Both observers capture this; onExit removes them, so no notification reaches the layer while
    // it is off stage.
    centre->addObserver(
        this, [this](engine::Ref*) { updateSpitballCount(); }, GameNotifications::bedroomPickCount);
    centre->addObserver(
        this, [this](engine::Ref*) { finishEffect(); }, GameNotifications::mopActionDone);
}

void BedroomLayer::onExit() {
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    engine::Layer::onExit();
}
