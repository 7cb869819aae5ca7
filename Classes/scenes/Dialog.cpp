/*
 * Builds a modal question, pops its box up and reports one answer to the callback. A tap enters
 * onClick, which locks the menu, shrinks the box and, after a short wait, runs dismiss or onBack.
 * Both of these remove the dialog before telling first the shared listener and then the callback.
 * The text is set after creation, and each change of text places the message again under the
 * title.
 */
#include "scenes/Dialog.h"

#include <cstdint>

#include "engine/Director.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "scenes/DialogCallback.h"
#include "shell/DesignSpace.h"
#include "shell/ScreenValues.h"
#include "shell/Util.h"

using namespace engine;

namespace {

const char* const kFont = "fonts/Marker Felt.ttf";
const Color3B kTextColor{255, 255, 218};

// Packs a button number into the user data pointer; it is only compared, never dereferenced.
void* asData(int value) {
    return reinterpret_cast<void*>(static_cast<intptr_t>(value));
}

}  // namespace

Dialog* Dialog::create(const Size& size, void* data, int type) {
    auto* dialog = new Dialog();
    // A false return may come with half the children added; deleting the dialog here discards them
    // all, so callers see a complete dialog or null.
    if (!dialog->initDialog(size, data, type)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool Dialog::initDialog(const Size& size, void* data, int type) {
    if (!initWithColor(Color4B{0, 0, 0, 150})) return false;
    size_ = size;
    data_ = data;
    type_ = type;
    const Size visible = Director::getInstance()->getVisibleSize();

    box_ = LayerColor::create();
    box_->setContentSize(size);
    box_->setAnchorPoint(Point(0.5f, 0.5f));
    box_->ignoreAnchorPointForPosition(false);
    box_->setPosition(visible.width * 0.5f, visible.height * 0.5f);
    // Starts at a tenth of its size so that the action at the end of this method can grow it to
    // full size in 0.15 seconds.
    box_->setScale(0.1f);
    addChild(box_);

    frame_ = Scale9Sprite::create("UI/popup_box.png", Rect(0, 0, 416, 268), Rect(50, 50, 50, 50));
    // box_ is already a child at this point, so returning false leaves nothing to undo by hand.
    if (!frame_) return false;
    frame_->setPreferredSize(size);
    frame_->setAnchorPoint(Point(0.5f, 0.5f));
    frame_->setPosition(size.width * 0.5f, size.height * 0.5f);
    box_->addChild(frame_);

    // Without its font (logged once) the dialog still asks: blank text, working buttons.
    const Size contentArea(size.width * 0.8f, size.height * 0.8f);
    titleLabel_ = Label::create("", kFont, hd(40));
    if (!titleLabel_) titleLabel_ = Label::createBlank(Size());
    contentLabel_ = Label::create("", kFont, hd(30), contentArea);
    if (!contentLabel_) contentLabel_ = Label::createBlank(contentArea);
    if (!titleLabel_ || !contentLabel_) return false;
    titleLabel_->setPosition(size.width * 0.5f, frame_->getContentSize().height * 0.9f);
    frame_->addChild(titleLabel_);
    // Anchored at its top edge, so longer text grows downwards from the point refreshPosition
    // sets.
    contentLabel_->setAnchorPoint(Point(0.5f, 1));
    contentLabel_->setTextColor(kTextColor);
    frame_->addChild(contentLabel_);

    auto* positive =
        static_cast<MenuItemSprite*>(makeButton("pop_btn_positive.png", kPositiveButton, hd(30)));
    if (!positive) return false;
    // Finds the caption by the tag 0 that makeButton gave it.
    positiveLabel_ = static_cast<Label*>(positive->getChildByTag(0));
    Menu* menu = nullptr;
    if (type == kTypeOneButton) {
        // With one button, negativeLabel_ stays null.
        menu = Menu::create({positive});
    } else {
        auto* negative =
            static_cast<MenuItemSprite*>(makeButton("pop_btn_negative.png", kNegativeButton, hd(30)));
        if (!negative) return false;
        negativeLabel_ = static_cast<Label*>(negative->getChildByTag(0));
        menu = Menu::create({positive, negative});
    }
    menu->alignItemsHorizontallyWithPadding(50);
    menu->setPosition(size.width * 0.5f, size.height * 0.25f);
    frame_->addChild(menu);
    // Registers the menu with the base layer, which claims each touch and passes it on to the
    // menu; onClick also reaches the menu this way.
    setMenu(menu);

    box_->runAction(Spawn::create(FadeOut::create(kPopTime), ScaleTo::create(kPopTime, 1.0f)));
    // Needs size_ and both labels, so it has to come after they are set up.
    refreshPosition();
    return true;
}

Node* Dialog::makeButton(const char* picture, int userData, float fontSize) {
    Sprite* normal = Util::getUISprite(picture);
    Sprite* selected = Util::getUISprite(picture);
    if (!normal || !selected) return nullptr;
    MenuItemSprite* button =
        MenuItemSprite::create(normal, selected, nullptr, [this](Ref* sender) { onClick(sender); });
    // onClick tells the buttons apart by this value alone.
    button->setUserData(asData(userData));
    const Size area = button->getContentSize();
    Label* caption = Label::create("", kFont, fontSize, area, Label::HAlign::Center, Label::VAlign::Center);
    // A caption that can't be made is left out, and the button still works by its picture.
    if (caption) {
        caption->setAnchorPoint(Point(0.5f, 0.5f));
        caption->setPosition(area.width * 0.5f, area.height * 0.5f);
        caption->setTextColor(kTextColor);
        button->addChild(caption, 0, 0);
    }
    return button;
}

void Dialog::setContentText(const std::string& text) {
    contentLabel_->setString(text);
    refreshPosition();
}

void Dialog::setTitleText(const std::string& text) {
    titleLabel_->setString(text);
    refreshPosition();
}

// Puts the message's top edge one title height below 80% of the box height. For a box 300 high
// with a title 40 high, that is 300 * 0.8 - 40 = 200. A blank title of zero height leaves it at
// 240.
void Dialog::refreshPosition() {
    contentLabel_->setPosition(size_.width * 0.5f,
                               size_.height * 0.8f - titleLabel_->getContentSize().height);
}

void Dialog::onClick(Ref* sender) {
    Menu* menu = getMenu();
    if (!menu->isEnabled()) return;
    // Locked before the closing animation starts, so a second tap during it can't queue a second
    // answer.
    menu->setEnabled(false);
    auto* item = dynamic_cast<Node*>(sender);
    // Anything but the negative button's value counts as positive, including a sender that is not
    // a node.
    const bool negative = item && item->getUserData() == asData(kNegativeButton);
    auto* answer = CallFunc::create([this, negative] { negative ? dismiss() : onBack(); });
    // The answer runs last, 0.15 + 0.1 = 0.25 seconds after the tap, once the box has shrunk away.
    box_->runAction(Sequence::create({Spawn::create(FadeOut::create(kPopTime), ScaleTo::create(kPopTime, 0)),
                                      DelayTime::create(kCloseWait), answer}));
}

namespace {
// One listener serves every dialog; it is created on first use and stays empty until one is set.
Dialog::AnswerListener& answerListener() {
    static Dialog::AnswerListener listener;
    return listener;
}
}  // namespace

void Dialog::setAnswerListener(AnswerListener listener) {
    answerListener() = std::move(listener);
}

void Dialog::onBack() {
    // The parent may hold the last reference: keep the dialog alive until the frame is over.
    retain();
    autorelease();
    // Removed before the callback runs, so the callback may open another dialog or change the
    // scene without this one still in the tree.
    removeFromParentAndCleanup(true);
    if (answerListener()) answerListener()(this, true);
    if (callback_) callback_->onPositiveClick(data_);
}

// The same steps as onBack, in the same order, with the negative answer; the retain and
// autorelease pair keeps callback_ and data_ readable after the removal.
void Dialog::dismiss() {
    retain();
    autorelease();
    removeFromParentAndCleanup(true);
    if (answerListener()) answerListener()(this, false);
    if (callback_) callback_->onNegativeClick(data_);
}
