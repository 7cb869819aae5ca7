/*
 * Fills a fridge from a list of configured goods: a random few arrive by car to be put away, and
 * the rest already stand in their places. The records are first cut down to usable goods, then
 * split by the draw into plain sprites and draggable items, each item with its own handler. Items
 * are prepared hidden behind the car and released singly by showItem, first by a timer and then by
 * the showNextItem notification. When none is left, showItem plays the finish, whose callback ends
 * the chore through ChoreSetHost.
 */
#include "activities/PutVegetableLayer.h"

#include <algorithm>
#include <set>
#include <string>

#include "activities/ChoreSetHost.h"
#include "activities/FinishEffect.h"
#include "config/LayoutFiles.h"
#include "config/SingleTon.h"
#include "engine/actions/Actions.h"
#include "engine/base/Autoreleased.h"
#include "engine/base/Log.h"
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

const std::string kFolder = "vegetables/put_vegetables/";

const Point kCarAway(287, -900);
const Point kCarShown(287, 71);
const Point kFridge(529.5f, 342);
const Point kFridgeFront(538, 315.5f);
const Point kInCar(287, 70);
const Point kOutOfCar(287, 200);

// The layout file's goods the fridge can hold: each id once, no more than it has places for. Anything
// dropped is said in one log line naming the file (when `report`).
std::vector<PutVegetableConfig> usableGoods(const std::vector<PutVegetableConfig>& records, bool report) {
    std::vector<PutVegetableConfig> goods;
    std::set<int> seen;
    size_t repeated = 0;
    for (const PutVegetableConfig& record : records) {
        // insert reports false in second when the id is already there, so the first record with an
        // id wins.
        if (!seen.insert(record.id).second) {
            ++repeated;
            continue;
        }
        // Goods beyond the limit are dropped, but their ids are already in seen. That makes the
        // difference below the number cut: with two distinct ids too many, cut is 2.
        if (goods.size() < PutVegetableLayer::kGoods) goods.push_back(record);
    }
    const size_t cut = seen.size() - goods.size();
    // A file with too few goods is reported too, even if nothing was dropped.
    if (report && (goods.size() != PutVegetableLayer::kGoods || repeated || cut)) {
        HW_LOGW(
            "%s: %zu goods for a fridge of %d (%zu repeated ids and %zu beyond its places left out); the "
            "car brings only goods the file has",
            PutVegetableConfigManager::kFileName, goods.size(), PutVegetableLayer::kGoods, repeated, cut);
    }
    return goods;
}

}  // namespace

std::vector<int> pickFridgeIds(const std::vector<int>& ids) {
    return RandomOrder::pick(ids, PutVegetableLayer::kDrawn);
}

PutVegetableLayer* PutVegetableLayer::create() {
    return createWithGoods(SingleTon<PutVegetableConfigManager>::getInstance()->getAllToolConfig());
}

// Collects the path of each picture the layer shows at the start, without repeats. It filters the
// records just as initWithGoods does, so dropped goods aren't listed, and passes false so that the
// warning isn't logged here as well.
std::vector<std::string> PutVegetableLayer::pictures() {
    std::vector<std::string> names;
    auto add = [&names](const std::string& picture) {
        const std::string name = kFolder + picture;
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    };
    for (const char* picture : {"car.png", "icebox_1.png", "icebox_2.png"}) add(picture);
    for (const FixedContent& content : kFixedContents) add(content.picture);
    // Every good shows its still picture from the first frame, in the fridge or in the car.
    for (const PutVegetableConfig& good :
         usableGoods(SingleTon<PutVegetableConfigManager>::getInstance()->getAllToolConfig(), false))
        add(good.stillName);
    return names;
}

PutVegetableLayer* PutVegetableLayer::createWithGoods(const std::vector<PutVegetableConfig>& records) {
    return engine::autoreleasedIfInit(new PutVegetableLayer(), &PutVegetableLayer::initWithGoods, records);
}

PutVegetableLayer::PutVegetableLayer() = default;
PutVegetableLayer::~PutVegetableLayer() = default;

bool PutVegetableLayer::initWithGoods(const std::vector<PutVegetableConfig>& records) {
    if (!engine::Layer::init()) return false;
    goods_ = usableGoods(records, true);
    car_ = Util::getContentSprite(kFolder + "car.png");
    // An empty sprite takes the place of a picture that didn't load, so the code below can use
    // car_ without a check; the same goes for fridge_, which the handlers take as their target.
    if (!car_) car_ = engine::Sprite::create();
    car_->setPosition(hd(kCarAway));
    car_->runAction(engine::MoveTo::create(0.5f, hd(kCarShown)));
    // The car is at z 2 and the draggable goods at 1, so they start out hidden behind it; the
    // fridge itself lies at 0.
    addChild(car_, 2);

    fridge_ = Util::getContentSprite(kFolder + "icebox_1.png");
    if (!fridge_) fridge_ = engine::Sprite::create();
    fridge_->setPosition(hd(kFridge));
    addChild(fridge_, 0);
    if (engine::Sprite* front = Util::getContentSprite(kFolder + "icebox_2.png")) {
        front->setPosition(hd(kFridgeFront));
        addChild(front, 1);
    }
    initStuff();
    return true;
}

void PutVegetableLayer::initStuff() {
    for (const FixedContent& content : kFixedContents) {
        if (engine::Sprite* sprite = Util::getContentSprite(kFolder + content.picture)) {
            sprite->setPosition(hd(content.x, content.y));
            addChild(sprite, 0);
        }
    }
    std::vector<int> ids;
    for (const PutVegetableConfig& good : goods_) ids.push_back(good.id);
    // With the ids sorted, the draw gets the same input whatever the order of the records.
    std::sort(ids.begin(), ids.end());
    picks_ = pickFridgeIds(ids);

    // Given as fractions of the screen size, so the area follows the device. On a 1024 by 768
    // screen the four values come to about 54, 88, 950 and 540.
    const engine::Rect moveRect(screenSize.width * 0.0527f, screenSize.height * 0.1146f,
                                screenSize.width * 0.9277f, screenSize.height * 0.7031f);
    // Counts drawn goods only, so the handlers fill up from 0 without gaps even though goods_ also
    // contains the others.
    int k = 0;
    for (const PutVegetableConfig& good : goods_) {
        const bool drawn = std::find(picks_.begin(), picks_.end(), good.id) != picks_.end();
        // A good that wasn't drawn is a plain sprite, already standing at its place in the fridge.
        if (!drawn) {
            if (engine::Sprite* sprite = Util::getContentSprite(kFolder + good.stillName)) {
                sprite->setPosition(hd(good.x, good.y));
                addChild(sprite, 0);
            }
            continue;
        }
        TargetRectMoveItem* item =
            TargetRectMoveItem::create(Util::getContentFilePath(kFolder + good.stillName).c_str());
        item->setMovingName(Util::getContentFilePath(kFolder + good.handMovingName));
        item->setMoveRect(moveRect);
        item->setScale(0.01f);
        item->setPosition(hd(kInCar));
        // The item waits in the car at y 70, but its start location is the spot above, at 200,
        // where showItem moves it.
        item->setStartLocation(hd(kOutOfCar));
        item->setTouchable(false);
        item->setSelectSoundEffect(good.selectEffect);
        addChild(item, 1);
        PutVegetableHandler& handler = putHandlers_[static_cast<size_t>(k)];
        // The area that belongs to this good comes from its own record and is converted from layer
        // to world coordinates; the place where it ends up is set separately on the next line.
        handler.init(item, fridge_, layerToWorld(hd(good.rect)));
        handler.setTargetPosition(hd(good.x, good.y));
        ++k;
    }
    // The number of items really prepared, so a file with few goods still lets the chore reach its
    // end.
    drawnCount_ = k;
    // The car needs 0.5 s to arrive; the first good pops out 0.3 s after that.
    runAction(engine::Sequence::create(engine::DelayTime::create(0.8f),
                                       engine::CallFunc::create([this] { showItem(); })));
}

void PutVegetableLayer::showItem() {
    // With three goods prepared, calls one to three release items 0, 1 and 2, and the fourth goes
    // on to the finish. With none, the very first call finishes.
    if (shownCount_ < drawnCount_) {
        SoundUtil::getInstance()->playSound("Sounds/purchase/pop.mp3");
        TargetRectMoveItem* item = putHandlers_[static_cast<size_t>(shownCount_)].getTargetRectMoveItem();
        item->runAction(
            engine::Spawn::create(engine::EaseBackOut::create(engine::MoveTo::create(0.3f, hd(kOutOfCar))),
                                  engine::EaseBackOut::create(engine::ScaleTo::create(0.3f, 1))));
        item->setTouchable(true);
        ++shownCount_;
        return;
    }
    // A further showNextItem after the end would otherwise play the finish, and run its callback,
    // a second time.
    if (finished_) return;
    finished_ = true;
    FinishEffect::play(this, FinishEffect::bigStarsAndCheer(2), [this] { putVegetableFinish(); });
}

void PutVegetableLayer::putVegetableFinish() {
    // The chore scene opens the selection's page 2, unless the player's answer to a question came first.
    if (!ChoreSetHost::endSetOf(this)) HW_LOG("the fridge is done outside a chore set: nothing to end");
}

void PutVegetableLayer::onEnter() {
    engine::Layer::onEnter();
    engine::NotificationCenter::getInstance()->addObserver(
        this, [this](engine::Ref*) { showItem(); }, GameNotifications::showNextItem);
}

void PutVegetableLayer::onExit() {
    // Takes out the one observer that onEnter added; its callback captures this.
    engine::NotificationCenter::getInstance()->removeObserver(this, GameNotifications::showNextItem);
    engine::Layer::onExit();
}
