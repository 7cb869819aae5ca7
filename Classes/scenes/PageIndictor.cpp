/*
 * Lays out a centred row of page dots and moves one active dot along it. Both public setters go
 * through moveTo, which checks the page; they differ only in that setCurPage logs and plays a
 * sound after a real change.
 */
#include "scenes/PageIndictor.h"

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "shell/SoundUtil.h"

using namespace engine;

PageIndictor* PageIndictor::create(int count, const std::string& normalImage,
                                   const std::string& activeImage) {
    auto* indicator = new PageIndictor();
    if (!indicator->initWithPages(count, normalImage, activeImage)) {
        delete indicator;
        return nullptr;
    }
    indicator->autorelease();
    return indicator;
}

bool PageIndictor::initWithPages(int count, const std::string& normalImage, const std::string& activeImage) {
    if (!Layer::init() || count < 1) return false;
    pageCount_ = count;
    curPage_ = 1;
    float x = 0;
    for (int page = 1; page <= count; ++page) {
        Sprite* dot = Sprite::create(normalImage);
        if (!dot) return false;
        const float step = dot->getContentSize().width + kDotGap;
        // The row is centred on x = 0. With four dots 40 wide the step is 60 and the first x is
        // -90, followed by -30, 30 and 90.
        if (page == 1) x = (1 - count) * step * 0.5f;
        dot->setPosition(x, 0);
        addChild(dot, 0, page);
        x += step;
    }
    active_ = Sprite::create(activeImage);
    if (!active_) return false;
    active_->setPosition(getChildByTag(curPage_)->getPosition());
    addChild(active_, 1, kActiveTag);
    return true;
}

bool PageIndictor::moveTo(int page) {
    // Refusing the current page lets a caller report its page repeatedly, as SelectScene does
    // while scrolling, with one sound per change.
    if (page < 1 || page > pageCount_ || page == curPage_) return false;
    curPage_ = page;
    active_->setPosition(getChildByTag(page)->getPosition());
    return true;
}

void PageIndictor::setInitPage(int page) {
    moveTo(page);
}

void PageIndictor::setCurPage(int page) {
    if (!moveTo(page)) return;
    HW_LOG("index = %d", page);
    SoundUtil::getInstance()->playSound("Sounds/ui/toolspageturn.mp3");
}
