/*
 * Keeps a tree of nodes: the parent and child links, the transform and colour passed down them,
 * entry to and exit from the stage, and drawing. The child list stays sorted by z-order, which
 * both insertion and visit() rely on. While a node is on the stage running_ is set, and adding or
 * removing a child uses it to decide whether the child must enter or leave. Actions and timers
 * live in the director's managers, keyed by the node; onEnter() resumes them and onExit() pauses
 * them.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Director.h"
#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/event/NotificationCenter.h"
#include "engine/event/Scheduler.h"
#include "engine/render/GLProgram.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

size_t g_liveNodes = 0;
// Children with equal z-order keep the order in which they arrived (added or reordered).
unsigned int g_nextArrival = 0;

constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180.0f;
constexpr const char* kUpdateKey = "__update";

// Gives back the references taken by retainedChildren(); a node that lost its other owners during
// the walk is destroyed here.
void releaseAll(const std::vector<Node*>& nodes) {
    for (Node* n : nodes) n->release();
}

}  // namespace

Node::Node() {
    ++g_liveNodes;
}

Node::~Node() {
    // A child that someone else still retains outlives its parent, so its back pointer is cleared
    // before the reference is dropped.
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->release();
    }
    // A node that dies never has running actions (they hold it), but its timers are weak.
    if (everScheduled_) Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
    // Observations are weak too: one left behind would call into a dead node at the next post.
    NotificationCenter::getInstance()->removeAllObservers(this);
    safeRelease(shaderProgram_);
    --g_liveNodes;
}

Node* Node::create() {
    auto* node = new Node();
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool Node::init() {
    return true;
}

size_t Node::liveNodeCount() {
    return g_liveNodes;
}

// --- tree -------------------------------------------------------------------------------------

void Node::addChild(Node* child) {
    addChild(child, child ? child->zOrder_ : 0, child ? child->tag_ : kInvalidTag);
}

void Node::addChild(Node* child, int zOrder) {
    addChild(child, zOrder, child ? child->tag_ : kInvalidTag);
}

void Node::addChild(Node* child, int zOrder, int tag) {
    if (!child) {
        HW_LOGW("Node::addChild: null child ignored");
        return;
    }
    if (child->parent_ || child == this) {
        HW_LOGW("Node::addChild: the child already has a parent; ignored");
        return;
    }
    child->retain();
    child->parent_ = this;
    child->tag_ = tag;
    insertChild(child, zOrder);
    // The displayed colour depends on the parent, so it is refreshed once parent_ is set and
    // before the child enters the stage.
    child->displayedColorChanged();
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::insertChild(Node* child, int zOrder) {
    child->zOrder_ = zOrder;
    child->orderOfArrival_ = ++g_nextArrival;
    // The newcomer is the latest arrival: it goes after every child of lower or equal z-order.
    auto at = std::upper_bound(children_.begin(), children_.end(), zOrder,
                               [](int z, const Node* n) { return z < n->zOrder_; });
    // With z-orders -1, 0, 0, 2 a new 0 goes to index 3, just before the 2, so the list stays
    // sorted without a full sort.
    children_.insert(at, child);
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_)
        if (child->tag_ == tag) return child;
    return nullptr;
}

Scene* Node::getScene() const {
    for (const Node* n = this; n; n = n->parent_)
        if (auto* scene = dynamic_cast<const Scene*>(n)) return const_cast<Scene*>(scene);
    return nullptr;
}

void Node::removeFromParent() {
    removeFromParentAndCleanup(true);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) detachChild(child, cleanup);
}

void Node::removeAllChildren() {
    removeAllChildrenWithCleanup(true);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // Call-backs run by detachChild() may change children_, so the walk uses a retained copy and
    // skips a child that has already left.
    std::vector<Node*> snapshot = retainedChildren();
    for (Node* child : snapshot)
        if (child->parent_ == this) detachChild(child, cleanup);
    releaseAll(snapshot);
}

void Node::detachChild(Node* child, bool cleanup) {
    child->retain();  // the call-backs below may drop every other reference
    // The child's own flag matters too: a child that removes itself from its own onExit() comes
    // back here with running_ already false and must not exit twice.
    if (running_ && child->running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    // A call-back may already have moved the child elsewhere.
    if (child->parent_ == this) {
        children_.erase(std::find(children_.begin(), children_.end(), child));
        child->parent_ = nullptr;
        // Drops the tree's reference; the retain at the top keeps the child alive for the colour
        // refresh, which needs parent_ cleared so that the child falls back to its own values.
        child->release();
        child->displayedColorChanged();
    }
    child->release();
}

void Node::reorderChild(Node* child, int zOrder) {
    if (!child || child->parent_ != this) return;
    // The child counts as newly arrived, so even with an unchanged z-order it moves after its
    // equals.
    children_.erase(std::find(children_.begin(), children_.end(), child));
    insertChild(child, zOrder);
}

void Node::setZOrder(int zOrder) {
    // Writing zOrder_ directly on an attached node would leave the parent's list unsorted, and the
    // binary search in insertChild() needs it sorted.
    if (parent_)
        parent_->reorderChild(this, zOrder);
    else
        zOrder_ = zOrder;
}

std::vector<Node*> Node::retainedChildren() const {
    std::vector<Node*> snapshot = children_;
    for (Node* n : snapshot) n->retain();
    return snapshot;
}

// --- geometry ---------------------------------------------------------------------------------

void Node::markTransformDirty() {
    // Descendants need no mark: each caches only its transform to its own parent, and world
    // transforms are multiplied afresh on each request.
    transformDirty_ = true;
}

void Node::setPosition(const Point& position) {
    if (position_ == position) return;
    position_ = position;
    markTransformDirty();
}

void Node::setAnchorPoint(const Point& anchor) {
    if (anchorPoint_ == anchor) return;
    anchorPoint_ = anchor;
    markTransformDirty();
}

Point Node::getAnchorPointInPoints() const {
    return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
}

void Node::ignoreAnchorPointForPosition(bool ignore) {
    if (ignoreAnchor_ == ignore) return;
    ignoreAnchor_ = ignore;
    markTransformDirty();
}

void Node::setContentSize(const Size& size) {
    if (contentSize_ == size) return;
    contentSize_ = size;
    markTransformDirty();
}

void Node::setScale(float scale) {
    setScale(scale, scale);
}

void Node::setScale(float sx, float sy) {
    if (scaleX_ == sx && scaleY_ == sy) return;
    scaleX_ = sx;
    scaleY_ = sy;
    markTransformDirty();
}

void Node::setScaleX(float sx) {
    setScale(sx, scaleY_);
}
void Node::setScaleY(float sy) {
    setScale(scaleX_, sy);
}

void Node::setRotation(float degrees) {
    if (rotation_ == degrees) return;
    rotation_ = degrees;
    markTransformDirty();
}

void Node::setSkewX(float degrees) {
    if (skewX_ == degrees) return;
    skewX_ = degrees;
    markTransformDirty();
}

void Node::setSkewY(float degrees) {
    if (skewY_ == degrees) return;
    skewY_ = degrees;
    markTransformDirty();
}

void Node::setVisible(bool visible) {
    visible_ = visible;
}

AffineTransform Node::computeTransform() const {
    // Linear part: scale, then skew, then rotation (clockwise with y up), all about the anchor.
    float a = scaleX_, b = 0, c = 0, d = scaleY_;
    if (skewX_ != 0 || skewY_ != 0) {
        float tanX = std::tan(skewX_ * kDegreesToRadians);
        float tanY = std::tan(skewY_ * kDegreesToRadians);
        b = tanY * scaleX_;
        c = tanX * scaleY_;
    }
    if (rotation_ != 0) {
        float r = rotation_ * kDegreesToRadians;
        float cs = std::cos(r), sn = std::sin(r);
        // A quarter turn at scale 1 gives a = 0, b = -1, c = 1, d = 0, which takes (1, 0) to (0,
        // -1): clockwise with y up. The results go to temporaries because the formulas still need
        // the old values.
        float ra = cs * a + sn * b, rb = -sn * a + cs * b;
        float rc = cs * c + sn * d, rd = -sn * c + cs * d;
        a = ra, b = rb, c = rc, d = rd;
    }
    Point anchor = getAnchorPointInPoints();
    // With the anchor ignored, position_ names the corner of the unscaled node, so the anchor sits
    // at position_ + anchor and remains the pivot.
    Point origin = ignoreAnchor_ ? position_ + anchor : position_;
    // The translation is chosen so that the anchor lands on origin. For a 100 by 50 node anchored
    // at its centre, at (200, 100) with scale 2, the anchor in points is (50, 25) and the
    // translation is (200 - 100, 100 - 50) = (100, 50), where the bottom-left corner lands.
    transform_ = {
        a, b, c, d, origin.x - (a * anchor.x + c * anchor.y), origin.y - (b * anchor.x + d * anchor.y)};
    transformDirty_ = false;
    return transform_;
}

AffineTransform Node::parentToNodeTransform() const {
    return nodeToParentTransform().invert();
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    // Applied from the inside out: the node's own transform first, then each ancestor's up to the
    // root.
    for (const Node* p = parent_; p; p = p->parent_) t = t.concat(p->nodeToParentTransform());
    return t;
}

AffineTransform Node::worldToNodeTransform() const {
    return nodeToWorldTransform().invert();
}

Point Node::convertToNodeSpace(const Point& worldPoint) const {
    return worldToNodeTransform().apply(worldPoint);
}

Point Node::convertToWorldSpace(const Point& nodePoint) const {
    return nodeToWorldTransform().apply(nodePoint);
}

Point Node::convertToNodeSpaceAR(const Point& worldPoint) const {
    // For a 100 by 50 node with a centred anchor, node-space (60, 25) becomes (10, 0).
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Point Node::convertToWorldSpaceAR(const Point& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Rect Node::getBoundingBox() const {
    return nodeToParentTransform().apply(Rect(0, 0, contentSize_.width, contentSize_.height));
}

// --- colour -----------------------------------------------------------------------------------

void Node::setOpacity(uint8_t opacity) {
    if (opacity_ == opacity) return;
    opacity_ = opacity;
    displayedColorChanged();
}

uint8_t Node::cascadedOpacity() const {
    // Integer maths that rounds down: 128 under a parent showing 128 gives 16384 / 255 = 64.
    // parent_ must not be null; getDisplayedOpacity() checks it first.
    return static_cast<uint8_t>(opacity_ * parent_->getDisplayedOpacity() / 255);
}

void Node::setColor(const Color3B& color) {
    if (color_ == color) return;
    color_ = color;
    displayedColorChanged();
}

Color3B Node::cascadedColor() const {
    Color3B p = parent_->getDisplayedColor();
    return {static_cast<uint8_t>(color_.r * p.r / 255), static_cast<uint8_t>(color_.g * p.g / 255),
            static_cast<uint8_t>(color_.b * p.b / 255)};
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    if (cascadeOpacity_ == enabled) return;
    cascadeOpacity_ = enabled;
    // Goes to the children directly, because displayedColorChanged() on this node would stop here
    // once both flags are off, and the children would miss the change.
    for (Node* child : children_) child->displayedColorChanged();
}

void Node::setCascadeColorEnabled(bool enabled) {
    if (cascadeColor_ == enabled) return;
    cascadeColor_ = enabled;
    for (Node* child : children_) child->displayedColorChanged();
}

void Node::updateDisplayedColor() {}

void Node::displayedColorChanged() {
    updateDisplayedColor();
    // Where neither value cascades, the children's displayed values do not depend on this node, so
    // the walk ends here.
    if (cascadeOpacity_ || cascadeColor_)
        for (Node* child : children_) child->displayedColorChanged();
}

void Node::setShaderProgram(GLProgram* program) {
    if (program == shaderProgram_) return;
    safeRetain(program);
    safeRelease(shaderProgram_);
    shaderProgram_ = program;
}

// --- life on the stage ------------------------------------------------------------------------

void Node::onEnter() {
    // Set before the walk: a child added by a call-back is then entered by addChild() itself, and
    // the running_ check below keeps it from entering twice.
    running_ = true;
    resume();
    std::vector<Node*> snapshot = retainedChildren();
    for (Node* child : snapshot)
        if (child->parent_ == this && !child->running_) child->onEnter();
    releaseAll(snapshot);
}

void Node::onEnterTransitionDidFinish() {
    std::vector<Node*> snapshot = retainedChildren();
    for (Node* child : snapshot)
        if (child->parent_ == this) child->onEnterTransitionDidFinish();
    releaseAll(snapshot);
}

void Node::onExitTransitionDidStart() {
    std::vector<Node*> snapshot = retainedChildren();
    for (Node* child : snapshot)
        if (child->parent_ == this) child->onExitTransitionDidStart();
    releaseAll(snapshot);
}

void Node::onExit() {
    pause();
    // Cleared before the children leave, so that a child added by one of their call-backs is not
    // entered.
    running_ = false;
    std::vector<Node*> snapshot = retainedChildren();
    for (Node* child : snapshot)
        if (child->parent_ == this && child->running_) child->onExit();
    releaseAll(snapshot);
}

void Node::cleanup() {
    // Removal without cleanup skips this, so the actions and timers stay, paused by onExit(),
    // until the node enters again.
    stopAllActions();
    unscheduleAllCallbacks();
    std::vector<Node*> snapshot = retainedChildren();
    for (Node* child : snapshot) child->cleanup();
    releaseAll(snapshot);
}

// --- actions ----------------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    // Off the stage the last argument is true, which adds the action paused; resume() in onEnter()
    // starts it.
    Director::getInstance()->getActionManager()->addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() {
    Director::getInstance()->getActionManager()->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    if (action && action->getOriginalTarget() == this)
        Director::getInstance()->getActionManager()->removeAction(action);
}

void Node::stopActionByTag(int tag) {
    Director::getInstance()->getActionManager()->removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return Director::getInstance()->getActionManager()->getActionByTag(tag, this);
}

size_t Node::getNumberOfRunningActions() const {
    return Director::getInstance()->getActionManager()->getNumberOfRunningActionsInTarget(this);
}

// --- scheduled calls --------------------------------------------------------------------------

void Node::schedule(const std::function<void(float)>& callback, const std::string& key, float interval,
                    unsigned int repeat, float delay) {
    // Not cleared by unscheduling, so it means that timers may exist, not that they do.
    everScheduled_ = true;
    Director::getInstance()->getScheduler()->schedule(callback, this, key, interval, repeat, delay,
                                                      !running_);
}

void Node::scheduleOnce(const std::function<void(float)>& callback, const std::string& key, float delay) {
    schedule(callback, key, 0, 0, delay);
}

void Node::unschedule(const std::string& key) {
    if (everScheduled_) Director::getInstance()->getScheduler()->unschedule(key, this);
}

void Node::unscheduleAllCallbacks() {
    if (everScheduled_) Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
}

bool Node::isScheduled(const std::string& key) const {
    return everScheduled_ &&
           Director::getInstance()->getScheduler()->isScheduled(key, const_cast<Node*>(this));
}

void Node::scheduleUpdate() {
    // The lambda holds a bare pointer to the node, which is why the destructor must unschedule it.
    // Another timer on this node should not use the same key.
    schedule([this](float dt) { update(dt); }, kUpdateKey);
}

void Node::unscheduleUpdate() {
    unschedule(kUpdateKey);
}

void Node::update(float) {}

void Node::pause() {
    Director* director = Director::getInstance();
    if (everScheduled_) director->getScheduler()->pauseTarget(this);
    director->getActionManager()->pauseTarget(this);
}

void Node::resume() {
    Director* director = Director::getInstance();
    if (everScheduled_) director->getScheduler()->resumeTarget(this);
    director->getActionManager()->resumeTarget(this);
}

// --- drawing ----------------------------------------------------------------------------------

void Node::visit(Renderer* renderer) {
    if (!visible_) return;
    AffineTransform world = nodeToParentTransform().concat(renderer->currentTransform());
    // A leaf draws with the transform it is given: nothing below it needs it on the renderer's stack.
    if (children_.empty()) {
        draw(renderer, world);
        return;
    }
    renderer->pushTransform(world);
    size_t i = 0;
    // Children with negative z-order are drawn behind the node and the rest over it: with -1, 0, 2
    // the order is -1, the node, 0, 2. One index serves both loops because children_ is sorted.
    for (; i < children_.size() && children_[i]->zOrder_ < 0; ++i) children_[i]->visit(renderer);
    draw(renderer, world);
    for (; i < children_.size(); ++i) children_[i]->visit(renderer);
    // Every push needs its pop, or later siblings would be drawn with this node's transform.
    renderer->popTransform();
}

void Node::visit() {
    visit(Director::getInstance()->getRenderer());
}

void Node::draw(Renderer*, const AffineTransform&) {}

}  // namespace engine
