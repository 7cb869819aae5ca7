#pragma once
// Tools rubbed over a work target until a layer on it has faded: the towel over the blot on the dining
// table, the sponges over the dirt of a dish (leaving soap bubbles over the dish's opaque pixels), and
// the iron over the wrinkles of a clothes item (with steam). Every move over a target takes a fixed step
// of opacity off the layer; once it has faded it is hidden, and the end of that stroke reports the chore.
#include <cstdint>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Image.h"  // held by RefPtr: a by-value handler needs the whole type
#include "kit/TargetRectMoveItem.h"

namespace engine {
class ParticleSystem;
class Sprite;
}  // namespace engine
class BubbleNode;

enum TowelHandlerType {
    kTowelDining = 0,  // towel over the blot, towelWorkDone
    kTowelSponge = 1,  // sponge over the dish's dirt, spongeWorkDone
    kTowelIron = 2,    // iron over the clothes item's wrinkle overlay (child tag 1), putIronedClothes
};

class TowelHandler : public engine::Ref, public TargetRectMoveItemDelegate {
public:
    // The rub step: the opacity taken off per move event, and the opacity at or below which the layer hides.
    static constexpr int kRubStep = 3;
    static constexpr int kHiddenOpacity = 5;
    // Least milliseconds between two bubbles.
    static constexpr int kBubbleInterval = 100;

    TowelHandler() = default;
    // Towel and iron: adds the target's rectangle to the tool's targets and becomes its delegate. The iron
    // also gets a new steam child (hidden).
    void init(TargetRectMoveItem* tool, engine::Sprite* target, TowelHandlerType type);
    // Sponge: the dirt's and then the dish's rectangles become targets; the bubbles go to the dish's child
    // with tag 3; the dish picture is rendered for the pixel tests, unless `dishPixels` (what
    // renderDishPixels gave for this dish) is given: the sink's sponges share one read-back.
    void init(TargetRectMoveItem* sponge, engine::Sprite* dirt, engine::Sprite* dish,
              engine::RefPtr<engine::Image> dishPixels = nullptr);
    // Renders the dish's picture into an image of its own (rows top to bottom), replacing an earlier one.
    void initTargetPixelData();
    // The dish's picture rendered into an image (rows top to bottom), or null when it cannot be. A read-back
    // waits for the renderer: one a dish, not one a sponge.
    static engine::RefPtr<engine::Image> renderDishPixels(engine::Sprite* dish);
    // Whether `p` (the dish's own coordinates) falls on a fully transparent pixel of the dish picture, or
    // outside the picture.
    bool isAtTargetTransparentPoint(const engine::Point& p) const;
    // Removes the dish's bubbles and switches them to the picture of sponge `n` ("wash_dishes/bubble_<n+1>").
    void changeBubble(int n);
    TargetRectMoveItem* getTargetRectMoveItem() const { return tool_; }
    void actionIsDone() {}
    // The opacity the next rub step starts from.
    int getRubCounter() const { return rubCounter_; }
    engine::ParticleSystem* getSteam() const;

    void itemTouchDidBegan(ItemBase* item, engine::Touch* touch) override;
    void itemTouchDidEnded(ItemBase* item, engine::Touch* touch) override;
    void itemTouchDidCancel(ItemBase* item, engine::Touch* touch) override;
    void ItemDidBackToStartLocation(MovableItem* item) override;
    void itemDidMovedInTargetRect(TargetRectMoveItem* item, int index,
                                  TargetRectMoveItemParam param) override;
    bool rubsOverTargets() const override { return true; }
    bool itemDidEndedInTargetRect(TargetRectMoveItem*, int) override { return true; }

private:
    // One step of opacity off `layer`; hides it (and restarts the counter) once it has faded.
    void rub(engine::Node* layer);
    void addBubbleUnderSponge(engine::Node* sponge);
    engine::Node* wrinkle() const;
    void useDishPixels(engine::RefPtr<engine::Image> pixels);

    TargetRectMoveItem* tool_ = nullptr;
    engine::Sprite* target_ = nullptr;
    engine::Sprite* dish_ = nullptr;
    TowelHandlerType type_ = kTowelDining;
    BubbleNode* bubbleNode_ = nullptr;
    int rubCounter_ = 255;
    int32_t lastBubbleTime_ = 0;
    engine::RefPtr<engine::Image> dishImage_;
    const uint8_t* dishPixels_ = nullptr;
    int pixelCount_ = 0;
};
