#pragma once
// A field of soap bubbles: bubbles grow from almost nothing at given points and shrink away when
// removed; all share one picture and are drawn as one sprite batch. The node can also drive itself from
// touches (adding or, in remove mode, removing bubbles); an owner that adds bubbles itself switches that
// off with setTouchEnabled(false).
#include <functional>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/event/TouchHandler.h"
#include "engine/scene/LayerColor.h"

namespace engine {
class Sprite;
class SpriteBatchNode;
}  // namespace engine

class BubbleNode : public engine::LayerColor, public engine::TouchHandler {
public:
    // Told of each touch phase: 0 began, 1 moved, 2 ended or cancelled.
    using Callback = std::function<void(BubbleNode*, int* phase)>;

    // An autoreleased node (transparent, window-sized) whose bubbles show `pictureFile`, taking touches
    // (priority 0, swallowed); null when the layer cannot be made. A missing picture gives no bubbles.
    static BubbleNode* create(const std::string& pictureFile);
    ~BubbleNode() override;

    // Adds a bubble at `p` (node space) unless maxBubbles are already live.
    void addBubble(const engine::Point& p);
    // Shrinks `bubble` away; it stops counting at once.
    void removeBubble(engine::Sprite* bubble);
    // Unless fewer than `interval` ms have passed since the last touch-driven addition: shrinks away the
    // newest bubble whose box holds `worldPoint` (world space), or that intersects `rect` (node space).
    void removeBubble(const engine::Point& worldPoint);
    void removeBubble(const engine::Rect& rect);
    // Shrinks every bubble away; the count is 0 at once.
    void removeAllBubble();
    // Removes every bubble and makes later ones show `pictureFile` (a new batch; the old one stays while
    // its bubbles shrink).
    void changeBubble(const std::string& pictureFile);

    void convertMode() { removeMode_ = !removeMode_; }
    bool isAddBubble() const { return !removeMode_; }
    // Seconds of the grow and shrink animations (default 0.5).
    void setDuration(float seconds) { duration_ = seconds; }
    // Least milliseconds between two touch-driven additions or removals (default 150).
    void setInterval(long milliseconds) { interval_ = milliseconds; }
    // Whether bubbles also fade while they grow and shrink (default true).
    void setTransparent(bool transparent) { transparent_ = transparent; }
    // Most live bubbles at once; 0: no limit (the default).
    void setMaxBubbles(int count) { maxBubbles_ = count; }
    int getBubbleCount() const { return static_cast<int>(bubbles_.size()); }
    const std::vector<engine::RefPtr<engine::Sprite>>& getBubbles() const { return bubbles_; }
    void setCallback(const Callback& callback) { callback_ = callback; }
    // Touch input on (the default) or off.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;
    void onEnter() override;
    void onExit() override;

protected:
    BubbleNode() = default;
    bool initWithPicture(const std::string& pictureFile);

private:
    void tell(int phase);
    // At least `interval_` ms since lastBubbleTime, either way round.
    bool intervalPassed(int32_t now) const;
    void registerTouches();
    void unregisterTouches();

    int32_t lastBubbleTime_ = 0;
    std::vector<engine::RefPtr<engine::Sprite>> bubbles_;
    float duration_ = 0.5f;
    long interval_ = 150;
    bool transparent_ = true;
    bool removeMode_ = false;
    int maxBubbles_ = 0;
    engine::SpriteBatchNode* batch_ = nullptr;
    Callback callback_;
    bool touchEnabled_ = true;
};
