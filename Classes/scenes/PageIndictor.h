#pragma once
// A row of page dots centred on the layer's position; an active dot sits on the current page's dot.
// Dots are children tagged 1 to the page count.
#include <string>

#include "engine/scene/Layer.h"

namespace engine {
class Sprite;
}

class PageIndictor : public engine::Layer {
public:
    // Points between two dots, besides the dot's own width.
    static constexpr float kDotGap = 20;
    static constexpr int kActiveTag = 1000;

    // `count` dots of `normalImage`, the active dot of `activeImage` (full resource paths) on page 1.
    // Autoreleased, or null when a picture cannot be loaded.
    static PageIndictor* create(int count, const std::string& normalImage, const std::string& activeImage);
    // Moves the active dot to `page` (1 to count) without a sound.
    void setInitPage(int page);
    // Moves the active dot to `page` with the page-turn sound; an unchanged or out-of-range page does
    // nothing.
    void setCurPage(int page);
    int getCurPage() const { return curPage_; }
    int getPageCount() const { return pageCount_; }
    engine::Sprite* getActiveDot() const { return active_; }

protected:
    PageIndictor() = default;
    bool initWithPages(int count, const std::string& normalImage, const std::string& activeImage);

private:
    // Makes `page` current when it is a new, valid page; says whether it did.
    bool moveTo(int page);

    int pageCount_ = 0;
    int curPage_ = 1;
    engine::Sprite* active_ = nullptr;
};
