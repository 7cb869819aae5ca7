/*
 * Runs a shopping game in which goods are dragged from a desk to a car until each row of a card is
 * done. Timed actions chain the opening: goods pop up, the car drives in, the card drops, and only
 * then are draggable items laid over the goods. After that, updateHintData notifications carry a
 * good's id and count its row down; when no row is left, the car and the card leave and buyFinish
 * is posted. goods_ and vegetableHandlers_ share one index, picks_ and hintRows_ another, and the
 * id links a good, its row and its item's tag.
 */
#include "activities/BuyVegetableLayer.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>

#include "activities/ChoreSetHost.h"
#include "config/LayoutFiles.h"
#include "config/SingleTon.h"
#include "engine/actions/Actions.h"
#include "engine/base/Autoreleased.h"
#include "engine/base/Integer.h"
#include "engine/base/Log.h"
#include "engine/event/NotificationCenter.h"
#include "engine/scene/Label.h"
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

const std::string kFolder = "vegetables/buy_vegetables/";
const char* const kFont = "fonts/Marker Felt.ttf";

// Hint picture i shows the good whose id is i + 1.
const char* const kHintPictureNames[BuyVegetableLayer::kHintPictures] = {
    "hint_tomato.png", "hint_eggplant.png", "hint_potato.png",   "hint_onion.png",       "hint_cabbage.png",
    "hint_carrot.png", "hint_meat.png",     "hint_mushroom.png", "hint_cauliflower.png",
};

const Point kDesk(528, 388.5f);
const Point kCarAway(-300, 70);
const Point kCarAtDesk(385, 70);
const Point kCardAway(130, 1000);
const Point kCardShown(130, 526.5f);
// Close to the wheel at 0.87 of the car's width, on its bottom edge, so the tilt in carShowEffect
// turns about that wheel.
constexpr float kCarAnchorX = 0.8692f;
constexpr float kRowTop = 135;
constexpr float kRowStep = 47;
constexpr float kHintPictureX = 29.5f;
constexpr float kCountX = 95;
constexpr float kCountFontSize = 30;

// The layout file's goods the desk can show: each id once (a repeated id would make two goods answer
// to one row), no more than the nine handlers. Anything dropped is said in one log line naming the file.
std::vector<VegetableConfig> usableGoods(const std::vector<VegetableConfig>& records) {
    std::vector<VegetableConfig> goods;
    std::set<int> seen;
    size_t repeated = 0;
    for (const VegetableConfig& record : records) {
        if (!seen.insert(record.id).second) {
            ++repeated;
            continue;
        }
        // An id beyond the limit is not kept, but it has already gone into seen, which is what
        // lets cut count it.
        if (goods.size() < BuyVegetableLayer::kHintPictures) goods.push_back(record);
    }
    // With 12 records, one of them a repeat, seen holds 11 ids and goods 9, so cut is 2 and
    // repeated is 1.
    const size_t cut = seen.size() - goods.size();
    // Too few goods are logged as well; only a full desk with nothing dropped stays silent.
    if (goods.size() != BuyVegetableLayer::kHintPictures || repeated || cut) {
        HW_LOGW(
            "%s: %zu goods for a desk of %d (%zu repeated ids and %zu beyond the desk left out); the "
            "shopping card names only goods on the desk",
            VegetableConfigManager::kFileName, goods.size(), BuyVegetableLayer::kHintPictures, repeated, cut);
    }
    return goods;
}

}  // namespace

std::vector<int> pickHintIndices(const std::vector<int>& indices) {
    return RandomOrder::pick(indices, BuyVegetableLayer::kRows);
}

BuyVegetableLayer* BuyVegetableLayer::create() {
    return createWithGoods(SingleTon<VegetableConfigManager>::getInstance()->getAllToolConfig());
}

BuyVegetableLayer* BuyVegetableLayer::createWithGoods(const std::vector<VegetableConfig>& records) {
    return engine::autoreleasedIfInit(new BuyVegetableLayer(), &BuyVegetableLayer::initWithGoods, records);
}

BuyVegetableLayer::BuyVegetableLayer() = default;
BuyVegetableLayer::~BuyVegetableLayer() = default;

bool BuyVegetableLayer::initWithGoods(const std::vector<VegetableConfig>& records) {
    if (!engine::Layer::init()) return false;
    // Has to come first: the desk, the card and later the draggable items are all built from
    // goods_.
    goods_ = usableGoods(records);
    if (engine::Sprite* desk = Util::getContentSprite(kFolder + "desk.png")) {
        desk->setPosition(hd(kDesk));
        addChild(desk, 0);
    }
    car_ = Util::getContentSprite(kFolder + "car_1.png");
    // An empty sprite takes the place of a missing picture, so the later steps can move the car
    // without a null check. The card below is handled the same way, while a missing desk or wheel
    // is just left out.
    if (!car_) car_ = engine::Sprite::create();
    car_->setAnchorPoint(Point(kCarAnchorX, 0));
    car_->setPosition(hd(kCarAway));
    const float carWidth = car_->getContentSize().width;
    for (float at : {0.4f, 0.87f}) {
        if (engine::Sprite* wheel = Util::getContentSprite(kFolder + "car_2.png")) {
            // Wheels are children of the car, so they move and tilt with it. On a car 400 wide
            // they sit at x = 160 and 348, on its bottom edge.
            wheel->setPosition(Point(carWidth * at, 0));
            car_->addChild(wheel);
        }
    }
    addChild(car_, 1);
    initDeskVegetables();

    hintCard_ = Util::getContentSprite(kFolder + "hint.png");
    if (!hintCard_) hintCard_ = engine::Sprite::create();
    hintCard_->setPosition(hd(kCardAway));
    addChild(hintCard_, 3);
    initHintVegetables();
    return true;
}

void BuyVegetableLayer::initDeskVegetables() {
    for (size_t i = 0; i < goods_.size(); ++i) {
        engine::Sprite* good = Util::getContentSprite(kFolder + goods_[i].stillName);
        if (!good) continue;
        good->setPosition(hd(goods_[i].x, goods_[i].y));
        addChild(good, 0);
        good->setScale(0.01f);
        // Good i starts to pop after 0.3 * i seconds, so the ninth starts at 2.4 s and is full
        // size at 2.7 s. A good without a picture leaves a gap in the rhythm, because the delay
        // follows its index.
        good->runAction(engine::Sequence::create({
            engine::DelayTime::create(0.3f * static_cast<float>(i)),
            engine::CallFunc::create([this] { popVegetableSound(); }),
            engine::EaseBackOut::create(engine::ScaleTo::create(0.3f, 1)),
        }));
    }
    // The car sets off while the last goods of a full desk are still to pop. Its 1.2 s of moves
    // and the card's 0.3 s bring the draggable items at about 3.3 s, after the ninth good has
    // finished at 2.7 s.
    runAction(engine::Sequence::create(engine::DelayTime::create(1.8f),
                                       engine::CallFunc::create([this] { carShowEffect(); })));
}

void BuyVegetableLayer::initHintVegetables() {
    // Only goods on the desk can be asked for.
    std::vector<int> indices;
    for (const VegetableConfig& good : goods_) {
        // The range check guards the lookup in kHintPictureNames, which is indexed by id - 1. A
        // good with an id outside 1 to 9 stays on the desk but never gets a row.
        if (good.id >= 1 && good.id <= kHintPictures) indices.push_back(good.id - 1);
    }
    // Gives the pick the same list for the same set of goods, whatever their order in the layout
    // file.
    std::sort(indices.begin(), indices.end());
    picks_ = pickHintIndices(indices);
    // hintRows_ is indexed without a check, so the pick must not return more entries than there
    // are rows; pickHintIndices passes kRows for that.
    for (size_t k = 0; k < picks_.size(); ++k) {
        HintData& row = hintRows_[k];
        // Rows go downwards from the top of the card: k = 0, 1 and 2 give y = 135, 88 and 41.
        const float y = kRowTop - kRowStep * static_cast<float>(k);
        const int index = picks_[k];
        row.id = index + 1;
        row.picture = Util::getContentSprite(kFolder + kHintPictureNames[index]);
        if (row.picture) {
            row.picture->setPosition(hd(kHintPictureX, y));
            hintCard_->addChild(row.picture);
        }
        // The remainder is 0 to 3, so a row asks for 2 to 5 pieces.
        row.count = static_cast<int>(lrand48() % 4) + 2;
        row.countLabel = engine::Label::create(std::to_string(row.count), kFont, hd(kCountFontSize),
                                               engine::Size(), engine::Label::HAlign::Right);
        if (row.countLabel) {
            row.countLabel->setTextColor(engine::Color3B(0, 0, 0));
            row.countLabel->setPosition(hd(kCountX, y));
            hintCard_->addChild(row.countLabel);
        }
        row.cancelMark = Util::getContentSprite(kFolder + "hint_cancel.png");
        if (row.cancelMark) {
            row.cancelMark->setPosition(hd(kCountX, y));
            // The mark waits unseen at three times its size on the spot of the count;
            // updateHintData fades it in while shrinking it to 1, and hides the count.
            row.cancelMark->setOpacity(0);
            row.cancelMark->setScale(3);
            hintCard_->addChild(row.cancelMark);
        }
    }
}

void BuyVegetableLayer::popVegetableSound() {
    SoundUtil::getInstance()->playSound("Sounds/purchase/pop.mp3");
}

void BuyVegetableLayer::carShowEffect() {
    // The two rotations cancel out, so the car ends level. The card is called only after the
    // second one.
    car_->runAction(engine::Sequence::create({
        engine::MoveTo::create(0.8f, hd(kCarAtDesk)),
        engine::RotateBy::create(0.2f, 25),
        engine::CallFunc::create([this] { carShowSound(); }),
        engine::RotateBy::create(0.2f, -25),
        engine::CallFunc::create([this] { hintShowEffect(); }),
    }));
}

void BuyVegetableLayer::carShowSound() {
    SoundUtil::getInstance()->playSound("Sounds/purchase/car.mp3");
}

void BuyVegetableLayer::hintShowEffect() {
    hintCard_->runAction(
        engine::Sequence::create(engine::EaseBackOut::create(engine::MoveTo::create(0.3f, hd(kCardShown))),
                                 engine::CallFunc::create([this] { initToolVegetables(); })));
}

void BuyVegetableLayer::initToolVegetables() {
    // The whole screen, in the screen's own units (which already are the HD set's on HD screens).
    const engine::Rect wholeScreen(Point(0, 0), screenSize);
    for (size_t i = 0; i < goods_.size(); ++i) {
        const VegetableConfig& good = goods_[i];
        // The item uses the same picture and place as the desk's still sprite, which stays beneath
        // it at a lower z-order.
        TargetRectMoveItem* item =
            TargetRectMoveItem::create(Util::getContentFilePath(kFolder + good.stillName).c_str());
        item->setMovingName(Util::getContentFilePath(kFolder + good.handMovingName));
        item->setMoveRect(wholeScreen);
        item->setPosition(hd(good.x, good.y));
        // Read back from the item after setPosition, so the start location is in the same
        // converted units.
        item->setStartLocation(item->getPosition());
        item->setTouchable(true);
        // updateHintData finds the item of a finished row by this tag.
        item->setTag(good.id);
        item->setSelectSoundEffect(good.selectEffect);
        addChild(item, 2);
        // Only a good named on the card gets the car as its target; the others get a handler set
        // up without one.
        const bool wanted = std::any_of(hintRows_.begin(), hintRows_.end(), [&](const HintData& row) {
            return row.inUse() && row.id == good.id;
        });
        if (wanted) {
            vegetableHandlers_[i].init(item, car_);
        } else {
            vegetableHandlers_[i].initWithNothing(item);
        }
    }
    // A card without rows (a layout file without goods) is done at once.
    if (picks_.empty()) updateHintData(0);
}

void BuyVegetableLayer::updateHintData(int id) {
    // Once the last row is done, later notifications are ignored, so the leaving sequence and
    // buyFinish are not started a second time.
    if (leaving_) return;
    // Id 0 is the direct call for an empty card, where nothing was put in the car and no sound
    // belongs.
    if (id != 0) SoundUtil::getInstance()->playSound("Sounds/purchase/put.mp3");
    for (HintData& row : hintRows_) {
        // A finished row is skipped, so a late notification for its good cannot count it down
        // further.
        if (!row.inUse() || row.id != id || row.done()) continue;
        --row.count;
        if (row.done()) {
            // Its good is no longer taken by the car.
            for (VegetableHandler& handler : vegetableHandlers_) {
                TargetRectMoveItem* item = handler.getTargetRectMoveItem();
                // Handlers beyond the goods in use may have no item, and a good that was not
                // wanted may have no rectangle; both are passed over before rectangle 0 is
                // removed.
                if (item && item->getTag() == id && !item->getTargetRects().empty())
                    item->removeTargetRect(0);
            }
            if (row.cancelMark) {
                row.cancelMark->runAction(
                    engine::Spawn::create(engine::FadeIn::create(0.2f),
                                          engine::EaseIn::create(engine::ScaleTo::create(0.2f, 1), 2)));
            }
            if (row.countLabel) row.countLabel->setVisible(false);
        } else if (row.countLabel) {
            row.countLabel->setString(std::to_string(row.count));
        }
    }
    // Unused rows count as done, which is how a card without rows passes at once.
    const bool allDone = std::all_of(hintRows_.begin(), hintRows_.end(),
                                     [](const HintData& row) { return !row.inUse() || row.done(); });
    if (!allDone) return;
    leaving_ = true;
    // The car and the card leave before the stage is done: time enough to load the next stage's pictures.
    ChoreSetHost::finishingOf(this);
    // The two callbacks take no time of their own, so the car and the card start to leave together
    // 0.3 s from now.
    runAction(engine::Sequence::create({
        engine::DelayTime::create(0.3f),
        engine::CallFunc::create([this] { carDismissEffect(); }),
        engine::CallFunc::create([this] { hintDismissEffect(); }),
    }));
}

void BuyVegetableLayer::carDismissEffect() {
    car_->runAction(engine::EaseBackIn::create(engine::MoveTo::create(0.3f, hd(kCarAway))));
}

void BuyVegetableLayer::hintDismissEffect() {
    // The card's sequence, not the car's, ends the stage: 0.3 s of moving and a 0.3 s pause put
    // buyFinish about 0.9 s after the last row was done.
    hintCard_->runAction(engine::Sequence::create({
        engine::EaseBackIn::create(engine::MoveTo::create(0.3f, hd(kCardAway))),
        engine::DelayTime::create(0.3f),
        engine::CallFunc::create([this] { buyVegetableFinish(); }),
    }));
}

void BuyVegetableLayer::buyVegetableFinish() {
    engine::NotificationCenter::getInstance()->postNotification(GameNotifications::buyFinish);
}

void BuyVegetableLayer::onEnter() {
    engine::Layer::onEnter();
    engine::NotificationCenter::getInstance()->addObserver(
        this,
        [this](engine::Ref* object) {
            // A notification whose object is null or not an Integer is ignored.
            if (auto* id = dynamic_cast<engine::Integer*>(object)) updateHintData(id->getValue());
        },
        GameNotifications::updateHintData);
}

void BuyVegetableLayer::onExit() {
    // The observer captures this, so it is taken off when the layer leaves the stage; onEnter adds
    // it again.
    engine::NotificationCenter::getInstance()->removeObserver(this, GameNotifications::updateHintData);
    engine::Layer::onExit();
}
