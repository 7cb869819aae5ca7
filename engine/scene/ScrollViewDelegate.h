#pragma once
// Told on every change of a scroll view's content offset.
namespace engine {

class ScrollView;

class ScrollViewDelegate {
public:
    virtual void scrollViewDidScroll(ScrollView*) {}

protected:
    ~ScrollViewDelegate() = default;
};

}  // namespace engine
