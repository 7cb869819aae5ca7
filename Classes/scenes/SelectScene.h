#pragma once
// The chore-set scroller: four full-screen pages side by side with page dots below. It always starts on
// page 4 and scrolls to the page it was made for before it takes touches; a swipe flips one page, a tap
// picks the set shown.
#include <string>
#include <vector>

#include "engine/base/Point.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"
#include "engine/event/TouchHandler.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/ScrollViewDelegate.h"
#include "scenes/BaseScene.h"
#include "shell/PicturePrefetch.h"

namespace engine {
class ScrollView;
}

class PageIndictor;

class SelectScene : public BaseScene, public engine::ScrollViewDelegate, public engine::TouchHandler {
public:
    static constexpr int kPageCount = 4;
    static constexpr int kTouchPriority = 1;
    // A horizontal move of more than this many points is a swipe; anything less is a tap.
    static constexpr float kSwipeDistance = 50;
    // Seconds before the scroll to the wanted page starts, and between a pick and the scene change.
    static constexpr float kScrollDelay = 1.0f;
    static constexpr float kChooseDelay = 1.0f;

    // The scene, showing page 4 and about to scroll to `page` (1 to 4). Autoreleased, or null.
    static SelectScene* createScene(int page);
    // The resource paths of the pictures the scene shows (the pages and the page dots).
    static std::vector<std::string> pictures();
    ~SelectScene() override;

    void initScrollView();
    void initCurrentPage(int page);
    void scrollToPage();
    void registerTouch();
    // Plays the chosen set's tune and shows its chore scene.
    void goToNextScene();
    void backPreScene() override;

    void scrollViewDidScroll(engine::ScrollView* view) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;
    void onEnter() override;
    void onExit() override;

    int getCurrentPage() const { return currentPage_; }
    bool isChoosing() const { return choosing_; }
    bool isTouchRegistered() const { return touchRegistered_; }
    engine::ScrollView* getScroller() const { return scroller_; }
    // What is loaded ahead for the chosen set while the pick waits.
    const PicturePrefetch& getPrefetch() const { return prefetch_; }
    PageIndictor* getIndicator() const { return indicator_; }

protected:
    SelectScene() = default;
    bool initSelect();

private:
    void flipPage(float dx);
    void choose();
    void unregisterTouch();

    engine::ScrollView* scroller_ = nullptr;
    engine::Point touchStart_;
    int currentPage_ = kPageCount;
    engine::Size pageSize_;
    PageIndictor* indicator_ = nullptr;
    bool choosing_ = false;
    bool touchRegistered_ = false;
    int targetPage_ = 0;
    PicturePrefetch prefetch_;
    engine::RefPtr<engine::Texture2D> chooseStars_;  // the pick's particle picture, held from the start
};
