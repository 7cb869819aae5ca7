/*
 * Fades a layer as a tool is rubbed over it, with one handler type switching between three chores.
 * Touch start prepares the tool, each move over a target goes through one shared opacity counter,
 * and touch end checks whether the layer has been hidden before it locks the tool and posts the
 * result. Visibility of the layer, not its opacity, is therefore the sign of completion that links
 * the move and end steps. For the sponge, moves also drop bubbles, limited by time and by the
 * alpha of a rendered copy of the dish. One of the two init methods must run before any touch
 * arrives.
 */
#include "handlers/TowelHandler.h"

#include <algorithm>

#include "effects/BubbleNode.h"
#include "engine/actions/Actions.h"
#include "engine/event/NotificationCenter.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "shell/DesignSpace.h"
#include "shell/GameNotifications.h"
#include "shell/NodeHelper.h"
#include "shell/ScreenValues.h"
#include "shell/SoundUtil.h"
#include "shell/Util.h"

using namespace engine;

namespace {

constexpr int kBubbleNodeTag = 3;
constexpr int kWrinkleTag = 1;
constexpr int kSteamTag = 2;             // the iron's steam, a child of the iron
constexpr float kFlyOffDistance = 1200;  // design points, to the right

void post(const char* name) {
    NotificationCenter::getInstance()->postNotification(name);
}

}  // namespace

void TowelHandler::init(TargetRectMoveItem* tool, Sprite* target, TowelHandlerType type) {
    tool_ = tool;
    target_ = target;
    type_ = type;
    tool_->addTargetRect(target_);
    tool_->setTargetRectMoveItemDelegate(this);
    // The iron is given again for every garment: it keeps the one steam it got the first time.
    if (type_ == kTowelIron && !tool_->getChildByTag(kSteamTag)) {
        if (ParticleSystem* steam =
                ParticleSystem::create(Util::getUIFilePath("scene_select/iron_steam.plist"))) {
            // The steam is a child of the iron, so it follows every drag without further code. It
            // sits behind the iron (z-order -1) and stays hidden until the iron first moves over a
            // garment.
            steam->setPosition(NodeHelper::getNodeCenterLocal(tool_));
            steam->setVisible(false);
            tool_->addChild(steam, -1, kSteamTag);
        }
    }
}

ParticleSystem* TowelHandler::getSteam() const {
    return tool_ ? dynamic_cast<ParticleSystem*>(tool_->getChildByTag(kSteamTag)) : nullptr;
}

void TowelHandler::init(TargetRectMoveItem* sponge, Sprite* dirt, Sprite* dish, RefPtr<Image> dishPixels) {
    tool_ = sponge;
    type_ = kTowelSponge;
    target_ = dirt;
    dish_ = dish;
    // Both rectangles lead to the same move call-back, which ignores the index, so rubbing clean
    // parts of the dish fades the dirt too.
    tool_->addTargetRect(dirt);
    tool_->addTargetRect(dish);
    tool_->setTargetRectMoveItemDelegate(this);
    lastBubbleTime_ = NodeHelper::milliSecondNow();
    // Looked up once here, so the bubble node must already be a child of the dish; otherwise the
    // sponge still cleans but leaves no bubbles.
    bubbleNode_ = dynamic_cast<BubbleNode*>(dish->getChildByTag(kBubbleNodeTag));
    // The fallback renders from dish_, which is why that field is set earlier in this method.
    if (dishPixels)
        useDishPixels(std::move(dishPixels));
    else
        initTargetPixelData();
}

RefPtr<Image> TowelHandler::renderDishPixels(Sprite* dish) {
    if (!dish) return nullptr;
    const int width = static_cast<int>(dish->getContentSize().width);
    const int height = static_cast<int>(dish->getContentSize().height);
    if (width <= 0 || height <= 0) return nullptr;
    RenderTexture* canvas = RenderTexture::create(width, height);
    // A fresh sprite with the same frame is drawn instead of the dish itself, so the dish's
    // position, scale and children (the bubbles among them) do not get into the picture.
    Sprite* copy = Sprite::createWithSpriteFrame(dish->getDisplayFrame());
    if (!canvas || !copy) return nullptr;
    copy->setPosition(Point(width / 2.0f, height / 2.0f));
    // Clearing to alpha 0 makes every spot the picture does not cover count as transparent in the
    // later test.
    canvas->beginWithClear(0, 0, 0, 0);
    copy->visit();
    canvas->end();
    return canvas->newImage();
}

void TowelHandler::initTargetPixelData() {
    useDishPixels(renderDishPixels(dish_));
}

// The raw pointer and the pixel count both derive from the image held here. The three must change
// together, because the pointer is valid only while that image is kept.
void TowelHandler::useDishPixels(RefPtr<Image> pixels) {
    dishImage_ = std::move(pixels);
    dishPixels_ = dishImage_ ? dishImage_->getData() : nullptr;
    pixelCount_ = dishImage_ ? dishImage_->getWidth() * dishImage_->getHeight() : 0;
}

bool TowelHandler::isAtTargetTransparentPoint(const Point& p) const {
    // Without a picture every point counts as transparent, so no bubbles are made but the dirt can
    // still be rubbed off.
    if (!dishImage_) return true;
    const int width = dishImage_->getWidth();
    const int height = dishImage_->getHeight();
    // Clamped in float first: a point far off the picture must not overflow the conversion.
    const float column = std::clamp(p.x, 0.0f, static_cast<float>(width));
    // Node coordinates grow upwards while image rows run downwards, hence the flip. In a 200 x 100
    // picture the point (10, 30) gives row 70, index 70 * 200 + 10 = 14010, and its alpha is byte
    // 14010 * 4 + 3 = 56043.
    const float row = std::clamp(dish_->getContentSize().height - p.y, 0.0f, static_cast<float>(height));
    const int x = static_cast<int>(column);
    const int y = static_cast<int>(row);
    // A point beside the picture reads no pixel of another row: it is off the dish.
    if (x >= width || y >= height) return true;
    const int index = y * width + x;
    if (index >= pixelCount_) return true;
    return dishPixels_[static_cast<size_t>(index) * 4 + 3] == 0;
}

void TowelHandler::changeBubble(int n) {
    if (!bubbleNode_) return;
    // The old bubbles go each time a sponge is picked up, even when it is the same sponge again.
    bubbleNode_->removeAllBubble();
    bubbleNode_->changeBubble(
        Util::getContentFilePath(Util::numberedName("wash_dishes/bubble_%d.png", n + 1)));
}

void TowelHandler::itemTouchDidBegan(ItemBase* tool, Touch*) {
    switch (type_) {
        case kTowelDining:
            post(GameNotifications::diningOffHand);
            break;
        case kTowelSponge:
            tool->setZOrder(1);
            changeBubble(tool->getTag());
            post(GameNotifications::spongeNoticeCancel);
            break;
        case kTowelIron:
            tool->setZOrder(10);
            break;
    }
}

void TowelHandler::rub(Node* layer) {
    // Starting at 255, 83 steps leave 6, still visible; the 84th leaves 3 and hides the layer. The
    // counter goes back to 255 at that point, so it never falls below zero.
    rubCounter_ -= kRubStep;
    layer->setOpacity(static_cast<uint8_t>(rubCounter_ & 0xff));
    if (layer->getOpacity() <= kHiddenOpacity) {
        layer->setVisible(false);
        // The wrinkle overlay gets full opacity back while hidden, so it is ready if it is shown
        // again; the other layers stay at their faded value.
        if (type_ == kTowelIron) layer->setOpacity(255);
        rubCounter_ = 255;
    }
}

void TowelHandler::itemDidMovedInTargetRect(TargetRectMoveItem* tool, int, TargetRectMoveItemParam) {
    switch (type_) {
        case kTowelDining:
            rub(target_);
            break;
        case kTowelSponge:
            rub(target_);
            addBubbleUnderSponge(tool);
            break;
        case kTowelIron:
            if (Node* steam = tool->getChildByTag(kSteamTag)) steam->setVisible(true);
            if (Node* overlay = wrinkle()) rub(overlay);
            break;
    }
}

void TowelHandler::addBubbleUnderSponge(Node* sponge) {
    const int32_t now = NodeHelper::milliSecondNow();
    // The sponge's centre goes through world coordinates into the dish's own, the space that both
    // the pixel test and the bubble node are given.
    const Point q =
        dish_->convertToNodeSpace(sponge->convertToWorldSpace(NodeHelper::getNodeCenterLocal(sponge)));
    // Wrapping 32-bit milliseconds.
    const int32_t elapsed =
        static_cast<int32_t>(static_cast<uint32_t>(now) - static_cast<uint32_t>(lastBubbleTime_));
    if (elapsed <= kBubbleInterval) return;
    if (isAtTargetTransparentPoint(q)) return;  // no bubbles beside the dish or on its transparent rim
    if (bubbleNode_) bubbleNode_->addBubble(q);
    // The time moves on only past both tests, so after sliding over a transparent part the next
    // opaque point can get its bubble at once.
    lastBubbleTime_ = NodeHelper::milliSecondNow();
}

Node* TowelHandler::wrinkle() const {
    return target_ ? target_->getChildByTag(kWrinkleTag) : nullptr;
}

void TowelHandler::itemTouchDidEnded(ItemBase* tool, Touch*) {
    switch (type_) {
        case kTowelDining:
            // While the blot is still visible the tool stays touchable and the counter keeps its
            // value, so a later stroke carries on from there.
            if (target_->isVisible()) return;
            tool->setTouchable(false);
            tool->runAction(EaseBackIn::create(
                MoveTo::create(0.5f, tool->getPosition() + Point(hd(kFlyOffDistance), 0))));
            // Posted as the towel starts its half-second flight, not when it has left.
            post(GameNotifications::towelWorkDone);
            break;
        case kTowelSponge:
            if (target_->isVisible()) return;
            tool->setTouchable(false);
            post(GameNotifications::spongeWorkDone);
            break;
        case kTowelIron: {
            Node* overlay = wrinkle();
            // A garment without an overlay never reports as finished.
            if (!overlay || overlay->isVisible()) return;
            if (ParticleSystem* stars =
                    ParticleSystem::create(Util::getUIFilePath("scene_select/starBlink.plist"))) {
                stars->setPosition(NodeHelper::getNodeCenterLocal(target_));
                stars->setAutoRemoveOnFinish(true);
                target_->addChild(stars, 100);
            }
            tool->setTouchable(false);
            post(GameNotifications::putIronedClothes);
            break;
        }
    }
}

void TowelHandler::itemTouchDidCancel(ItemBase* item, Touch* touch) {
    itemTouchDidEnded(item, touch);
}

void TowelHandler::ItemDidBackToStartLocation(MovableItem* tool) {
    switch (type_) {
        case kTowelDining:
            break;
        case kTowelSponge:
            tool->setZOrder(0);
            break;
        case kTowelIron:
            // Steam is put out only here, so it keeps showing when the iron slides off the garment
            // during a drag.
            if (Node* steam = tool->getChildByTag(kSteamTag)) steam->setVisible(false);
            tool->setZOrder(0);
            SoundUtil::getInstance()->playSound("Sounds/wash/iron_clothes_release.mp3");
            break;
    }
}
