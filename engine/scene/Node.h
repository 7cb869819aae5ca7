#pragma once
// The scene-graph node. A parent holds (retains) its children; children are ordered by z-order,
// then by order of addition. Transforms are recomputed lazily, so conversions between node and world
// space are right at any moment, whether or not a frame has been drawn since the last change.
//
// Positions, sizes and distances are in points (design units of the director's design resolution);
// angles in degrees, clockwise positive (as the player sees it, with y pointing up).
//
// Children may be added or removed at any time, also from inside touch dispatch, notifications and
// action call-backs: the child list is walked over a snapshot while it may change.
#include <functional>
#include <string>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Point.h"
#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/Size.h"

namespace engine {

class Action;
class GLProgram;
class Renderer;
class Scene;

class Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    // An autoreleased empty node.
    static Node* create();
    ~Node() override;

    // --- tree ---------------------------------------------------------------------------------
    // Adds a child (retained). A child that already has a parent is refused with a log line.
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    void addChild(Node* child, int zOrder, int tag);
    Node* getChildByTag(int tag) const;
    const std::vector<Node*>& getChildren() const { return children_; }
    size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    // With cleanup the node's actions and scheduled calls (and its subtree's) are stopped.
    void removeFromParent();
    void removeFromParentAndCleanup(bool cleanup);
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren();
    void removeAllChildrenWithCleanup(bool cleanup);
    void reorderChild(Node* child, int zOrder);
    // The scene this node is in, or null.
    Scene* getScene() const;

    // --- identity -----------------------------------------------------------------------------
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    // Opaque user data, not owned.
    void* getUserData() const { return userData_; }
    void setUserData(void* data) { userData_ = data; }
    int getZOrder() const { return zOrder_; }
    // Changes the z-order (the parent re-sorts its children).
    void setZOrder(int zOrder);

    // --- geometry -----------------------------------------------------------------------------
    virtual void setPosition(const Point& position);
    void setPosition(float x, float y) { setPosition(Point(x, y)); }
    const Point& getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    // Anchor as a fraction of the content size; (0.5, 0.5) is the centre.
    virtual void setAnchorPoint(const Point& anchor);
    const Point& getAnchorPoint() const { return anchorPoint_; }
    // The anchor in points (anchor × content size).
    Point getAnchorPointInPoints() const;
    // When ignored (as layers and scenes do by default), the node's bottom-left corner sits at its
    // position; otherwise its anchor point does. Rotation and scale always turn about the anchor.
    void ignoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize_; }
    void setScale(float scale);
    void setScale(float sx, float sy);
    void setScaleX(float sx);
    void setScaleY(float sy);
    // The x scale (getScale asserts nothing: it gives the x scale).
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    void setRotation(float degrees);
    float getRotation() const { return rotation_; }
    void setSkewX(float degrees);
    void setSkewY(float degrees);
    float getSkewX() const { return skewX_; }
    float getSkewY() const { return skewY_; }
    virtual void setVisible(bool visible);
    bool isVisible() const { return visible_; }

    // The node's rectangle in its parent's space (bounding box of the transformed content rect).
    Rect getBoundingBox() const;
    AffineTransform nodeToParentTransform() const {
        return transformDirty_ ? computeTransform() : transform_;
    }
    AffineTransform parentToNodeTransform() const;
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const;
    Point convertToNodeSpace(const Point& worldPoint) const;
    Point convertToWorldSpace(const Point& nodePoint) const;
    // Like the two above, measured from the anchor point instead of the bottom-left corner.
    Point convertToNodeSpaceAR(const Point& worldPoint) const;
    Point convertToWorldSpaceAR(const Point& nodePoint) const;

    // --- colour -------------------------------------------------------------------------------
    // Opacity 0..255 and colour. With cascading on, children are drawn with the parent's value
    // multiplied in (displayed value = own × parent's displayed / 255).
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return opacity_; }
    uint8_t getDisplayedOpacity() const {
        return parent_ && parent_->cascadeOpacity_ ? cascadedOpacity() : opacity_;
    }
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return color_; }
    Color3B getDisplayedColor() const { return parent_ && parent_->cascadeColor_ ? cascadedColor() : color_; }
    void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return cascadeColor_; }

    // The shader program used to draw this node (null: the engine's standard one). Retained.
    void setShaderProgram(GLProgram* program);
    GLProgram* getShaderProgram() const { return shaderProgram_; }

    // --- life on the stage --------------------------------------------------------------------
    // Called when the node (with its parent chain) joins a running scene; subclasses call the base.
    virtual void onEnter();
    // Called after the entering transition of the scene has finished (at once when there is none).
    virtual void onEnterTransitionDidFinish();
    // Called when the scene's exiting transition starts (at once when there is none), before onExit.
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    bool isRunning() const { return running_; }
    // Stops this node's actions and scheduled calls, and those of its subtree.
    virtual void cleanup();

    // --- actions ------------------------------------------------------------------------------
    // Runs an action on this node (the action manager retains it and it holds this node). Returns it.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // --- scheduled calls ----------------------------------------------------------------------
    // A call-back scheduled on this node, identified by `key` (unique per node). interval 0: every frame.
    // repeat: number of extra calls after the first (kRepeatForever: for ever). delay before the first.
    static constexpr unsigned int kRepeatForever = 0xffffffffu;
    void schedule(const std::function<void(float)>& callback, const std::string& key, float interval = 0,
                  unsigned int repeat = kRepeatForever, float delay = 0);
    void scheduleOnce(const std::function<void(float)>& callback, const std::string& key, float delay);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();
    bool isScheduled(const std::string& key) const;
    // Calls update(dt) every frame while the node is running.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt);
    // Pauses / resumes this node's actions and scheduled calls (done by onExit / onEnter).
    void pause();
    void resume();

    // --- drawing ------------------------------------------------------------------------------
    // Draws this node and its subtree with the renderer's current transform as the parent's.
    virtual void visit(Renderer* renderer);
    // Same, using the engine's renderer (use this inside a render texture's begin/end).
    void visit();
    // Draws this node alone; `transform` maps its content space to the renderer's target space. Draw with
    // it, not with the renderer's current transform: a node without children is drawn without its own
    // transform pushed there.
    virtual void draw(Renderer* renderer, const AffineTransform& transform);

    // Number of live nodes in the process (benchmarks and leak checks).
    static size_t liveNodeCount();

protected:
    Node();
    virtual bool init();
    // Called when the cached transform must be recomputed (position, scale... changed).
    void markTransformDirty();
    // Called when the displayed colour or opacity of this node or a parent changes.
    virtual void updateDisplayedColor();

private:
    // Works out the transform afresh and keeps it.
    AffineTransform computeTransform() const;
    // The displayed values where the parent cascades its own.
    uint8_t cascadedOpacity() const;
    Color3B cascadedColor() const;
    void insertChild(Node* child, int zOrder);
    void detachChild(Node* child, bool cleanup);
    // Calls updateDisplayedColor on this node and on every descendant whose displayed values depend on it.
    void displayedColorChanged();
    // The children, each retained, for walks during which the tree may change (release with releaseAll).
    std::vector<Node*> retainedChildren() const;

    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    int zOrder_ = 0;
    unsigned int orderOfArrival_ = 0;
    int tag_ = kInvalidTag;
    std::string name_;
    void* userData_ = nullptr;

    Point position_;
    Point anchorPoint_;
    bool ignoreAnchor_ = false;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    float skewX_ = 0, skewY_ = 0;
    bool visible_ = true;
    mutable bool transformDirty_ = true;
    mutable AffineTransform transform_;

    uint8_t opacity_ = 255;
    Color3B color_;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;
    GLProgram* shaderProgram_ = nullptr;

    bool running_ = false;
    // Whether anything was ever scheduled on this node (saves a scheduler look-up when it dies).
    bool everScheduled_ = false;

    friend class Director;
};

}  // namespace engine
