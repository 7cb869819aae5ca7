#pragma once
// The game's one confirmation dialog: a dimmed screen, a stretchable box that pops up, a message and
// one or two picture buttons. It answers through its DialogCallback and removes itself first.
// Scenes add it as their own child with z-order 999.
#include <functional>
#include <string>

#include "scenes/ExtensionLayer.h"

namespace engine {
class Label;
class Ref;
class Scale9Sprite;
}  // namespace engine

class DialogCallback;

class Dialog : public ExtensionLayer {
public:
    static constexpr int kTypeOneButton = 1;
    static constexpr int kTypeTwoButtons = 2;
    // User data of the buttons: the negative button dismisses, any other answers positively.
    static constexpr int kPositiveButton = 99;
    static constexpr int kNegativeButton = 1;
    static constexpr float kPopTime = 0.15f;
    static constexpr float kCloseWait = 0.1f;

    // A dialog whose box is `size` points; `data` is handed back to the callback; `type` 1: the positive
    // button only, anything else: both. Autoreleased, or null.
    static Dialog* create(const engine::Size& size, void* data, int type);

    void setContentText(const std::string& text);
    void setTitleText(const std::string& text);
    // The buttons show their pictures only: captions stay empty.
    void setPositiveBtnText(const std::string&) {}
    void setNegativeBtnText(const std::string&) {}
    // Weak; may be null.
    void setCallback(DialogCallback* callback) { callback_ = callback; }

    // Both buttons: closes the box, then answers. A tap while closing is ignored.
    void onClick(engine::Ref* sender);
    // Removes the dialog, then the callback hears onPositiveClick(data).
    void onBack();
    // Removes the dialog, then the callback hears onNegativeClick(data).
    void dismiss();

    // Hears every answer, just before the callback does (tracing): true for the positive one. Empty: none.
    using AnswerListener = std::function<void(Dialog* dialog, bool positive)>;
    static void setAnswerListener(AnswerListener listener);

    engine::Node* getBox() const { return box_; }
    engine::Label* getContentLabel() const { return contentLabel_; }
    engine::Menu* getButtons() const { return getMenu(); }

protected:
    Dialog() = default;
    bool initDialog(const engine::Size& size, void* data, int type);
    void refreshPosition();

private:
    engine::Node* makeButton(const char* picture, int userData, float fontSize);

    DialogCallback* callback_ = nullptr;
    engine::Size size_;
    int type_ = kTypeTwoButtons;
    void* data_ = nullptr;
    engine::LayerColor* box_ = nullptr;
    engine::Scale9Sprite* frame_ = nullptr;
    engine::Label* titleLabel_ = nullptr;
    engine::Label* contentLabel_ = nullptr;
    engine::Label* positiveLabel_ = nullptr;
    engine::Label* negativeLabel_ = nullptr;
};
