#include "autoplay/AutoplayBot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "autoplay/DragPlanner.h"
#include "autoplay/ScreenSurvey.h"
#include "engine/Director.h"
#include "engine/base/Log.h"
#include "engine/platform/GLView.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/ScrollView.h"
#include "kit/Polygon.h"
#include "scenes/SelectScene.h"

using engine::Point;
using engine::Rect;

namespace autoplay {

namespace {

// A touch that stays this close to where it aims has arrived.
constexpr float kArrived = 0.5f;
// Moves in a row that an item refuses (its move rectangle) before the bot aims at the next point.
constexpr int kMaxRefused = 8;
// Seconds the bot leaves an item that is still moving (rolling in, sliding) before it takes it anyway.
constexpr double kSettleWait = 2.0;
// Seconds between two taps on the same kind of button, and pauses after a gesture.
constexpr double kButtonInterval = 1.5;
constexpr double kAfterDrop = 0.1;
constexpr double kAfterSwipe = 0.3;
// Scrubbing: the first stroke covers the target and half a brush around it; the next ones grow by
// this much on every side; after kGrowingStrokes the widest area moves in a spiral of this pitch.
constexpr float kScrubMargin = 48;
constexpr float kScrubGrowth = 90;
constexpr int kGrowingStrokes = 4;
constexpr float kSpiralPitch = 160;
// Rows of a zigzag at least this share of the tool's smaller side apart.
constexpr float kScrubRowShare = 0.4f;

Point centreOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace(Point(size.width * 0.5f, size.height * 0.5f));
}

Point middle(const Rect& rect) {
    return Point(rect.getMidX(), rect.getMidY());
}

float distance(const Point& a, const Point& b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

Rect visibleRect() {
    engine::Director* director = engine::Director::getInstance();
    return Rect(director->getVisibleOrigin(), director->getVisibleSize());
}

// A point on `item` a finger can go down on: on screen, inside the item's outline, on no button; the
// one nearest the item's centre. False when there is none.
bool grabPoint(TargetRectMoveItem* item, const ScreenSurvey& survey, Point& out) {
    const Rect screen = DragPlanner::shiftAndGrow(visibleRect(), Point(0, 0), -4);
    const Rect area = DragPlanner::clampRect(ScreenSurvey::worldRect(item), screen);
    if (area.size.width <= 0 || area.size.height <= 0) return false;
    const Polygon outline = item->getPolygon();
    const Point centre = centreOf(item);
    constexpr int kGrid = 9;
    bool found = false;
    float best = 0;
    for (int i = 0; i < kGrid; ++i) {
        for (int j = 0; j < kGrid; ++j) {
            const Point p(area.getMinX() + area.size.width * (static_cast<float>(i) + 0.5f) / kGrid,
                          area.getMinY() + area.size.height * (static_cast<float>(j) + 0.5f) / kGrid);
            if (!ptInPolygon(p, outline)) continue;
            bool onButton = false;
            for (const Rect& button : survey.buttonAreas) onButton = onButton || button.containsPoint(p);
            if (onButton) continue;
            const float d = distance(p, centre);
            if (!found || d < best) {
                found = true;
                best = d;
                out = p;
            }
        }
    }
    return found;
}

std::string describe(const Point& p) {
    char text[48];
    std::snprintf(text, sizeof text, "(%.1f, %.1f)", static_cast<double>(p.x), static_cast<double>(p.y));
    return text;
}

std::string describe(const Rect& r) {
    char text[80];
    std::snprintf(text, sizeof text, "(%.1f, %.1f, %.1f x %.1f)", static_cast<double>(r.origin.x),
                  static_cast<double>(r.origin.y), static_cast<double>(r.size.width),
                  static_cast<double>(r.size.height));
    return text;
}

}  // namespace

int AutoplayBot::pageOfSet(const std::string& name) {
    const struct {
        const char* name;
        int page;
    } sets[] = {{"market", 1}, {"kitchen", 2}, {"cleaning", 3}, {"laundry", 4}};
    for (const auto& set : sets) {
        if (name == set.name) return set.page;
    }
    return 0;
}

Rect AutoplayBot::scrubArea(const Rect& target, int stroke) {
    if (stroke < kGrowingStrokes)
        return DragPlanner::shiftAndGrow(target, Point(0, 0),
                                         kScrubMargin + kScrubGrowth * static_cast<float>(stroke));
    const float widest = kScrubMargin + kScrubGrowth * static_cast<float>(kGrowingStrokes - 1);
    return DragPlanner::shiftAndGrow(
        target, DragPlanner::spiralOffset(stroke - kGrowingStrokes + 1, kSpiralPitch), widest);
}

AutoplayBot::AutoplayBot(const Settings& settings)
    : settings_(settings), startPending_(settings.startPage > 0) {}

AutoplayBot::~AutoplayBot() {
    if (fingerDown_) lift();
}

void AutoplayBot::afterFrame(const ScreenSurvey& survey, double now) {
    if (done_ || stuck_) return;
    track(survey, now);
    if (done_) return;
    if (now - lastProgress_ > settings_.stuckSeconds) {
        char why[64];
        std::snprintf(why, sizeof why, "nothing changed for %.0f s", settings_.stuckSeconds);
        becomeStuck(survey, now, why);
        return;
    }
    if (sceneChanges_ > kMaxSceneChanges) {
        char why[80];
        std::snprintf(why, sizeof why, "%d scenes in a row and no activity got anywhere", sceneChanges_);
        becomeStuck(survey, now, why);
        return;
    }
    if (task_ != Task::None) {
        advance(now);
        return;
    }
    if (now < restUntil_) return;
    decide(survey, now);
}

// Counts finished sets, forgets the notes of an activity that has gone, and notices progress: anything
// that changes what a finger could do.
void AutoplayBot::track(const ScreenSurvey& survey, double now) {
    const int screen = static_cast<int>(survey.screen);
    if (survey.screen != ScreenSurvey::Screen::Transition && survey.screen != ScreenSurvey::Screen::None &&
        survey.frame != lastFrame_) {
        ++sceneChanges_;
        if (survey.screen == ScreenSurvey::Screen::Selection && sawChore_) {
            sceneChanges_ = 0;
            ++setsFinished_;
            HW_LOG("autoplay: chore set %d finished at %.2f s", setsFinished_, now);
            if (settings_.sets > 0 && setsFinished_ >= settings_.sets) done_ = true;
        }
        sawChore_ = survey.screen == ScreenSurvey::Screen::Chore;
        if (survey.screen == ScreenSurvey::Screen::Chore) startPending_ = false;
        lastFrame_ = survey.frame;
    }
    const bool sameFrame = survey.frame == lastFrame_;
    if (survey.activity != lastActivity_) {
        notes_.clear();
        lastActivity_ = survey.activity;
    }
    char part[64];
    std::string signature;
    std::snprintf(part, sizeof part, "%d %p %p|", screen, static_cast<const void*>(survey.frame),
                  static_cast<const void*>(survey.activity));
    signature += part;
    for (TargetRectMoveItem* item : survey.items) {
        std::snprintf(part, sizeof part, "i%p ", static_cast<void*>(item));
        signature += part;
    }
    for (engine::MenuItem* button : survey.buttons) {
        std::snprintf(part, sizeof part, "b%p ", static_cast<void*>(button));
        signature += part;
    }
    if (SelectScene* select = survey.selection()) {
        std::snprintf(part, sizeof part, "p%d %d", select->getCurrentPage(),
                      select->isTouchRegistered() ? 1 : 0);
        signature += part;
    }
    if (signature != signature_ || survey.screen == ScreenSurvey::Screen::Transition) {
        // Within one chore scene, a change is the activity getting somewhere.
        if (signature != signature_ && sameFrame && survey.screen == ScreenSurvey::Screen::Chore)
            sceneChanges_ = 0;
        signature_ = signature;
        lastProgress_ = now;
    }
}

void AutoplayBot::decide(const ScreenSurvey& survey, double now) {
    switch (survey.screen) {
        case ScreenSurvey::Screen::Home:
            if (!survey.buttons.empty() && (lastButtonTap_ < 0 || now - lastButtonTap_ > kButtonInterval)) {
                lastButtonTap_ = now;
                tap(middle(ScreenSurvey::worldRect(survey.buttons.front())));
            }
            break;
        case ScreenSurvey::Screen::Selection:
            decideSelection(survey, now);
            break;
        case ScreenSurvey::Screen::Chore:
            decideChore(survey, now);
            break;
        default:
            break;
    }
}

void AutoplayBot::decideSelection(const ScreenSurvey& survey, double now) {
    SelectScene* select = survey.selection();
    if (!select->isTouchRegistered() || select->isChoosing() || select->getScroller()->isAnimating()) return;
    // The scene's own page, not its indicator's: the indicator is missing when its picture is.
    const int page = select->getCurrentPage();
    const int wanted = startPending_ ? settings_.startPage : page;
    const Rect screen = visibleRect();
    const Point centre = middle(screen);
    if (page != wanted) {
        // A swipe to the left shows the next page.
        const float half = kSwipeLength * 0.5f * (wanted > page ? 1.0f : -1.0f);
        HW_LOGD("autoplay: swipe from page %d towards page %d", page, wanted);
        swipe(Point(centre.x + half, centre.y), Point(centre.x - half, centre.y));
        return;
    }
    if (lastButtonTap_ >= 0 && now - lastButtonTap_ < kButtonInterval) return;
    lastButtonTap_ = now;
    HW_LOGD("autoplay: pick page %d", page);
    tap(centre);
}

void AutoplayBot::decideChore(const ScreenSurvey& survey, double now) {
    // Items at rest first; one still on the move only after a while (some never stop, a hopping bottle).
    TargetRectMoveItem* moving = nullptr;
    ItemNotes fresh;
    fresh.firstSeen = now;
    for (TargetRectMoveItem* item : survey.items) {
        fresh.item = item;
        ItemNotes& notes = notes_.try_emplace(item, fresh).first->second;
        if (item->getNumberOfRunningActions() == 0) {
            if (startItem(item, survey, now)) return;
        } else if (!moving && now - notes.firstSeen > kSettleWait) {
            moving = item;
        }
    }
    if (moving && startItem(moving, survey, now)) return;
    if (!survey.items.empty()) return;
    if (survey.buttons.empty() || (lastButtonTap_ >= 0 && now - lastButtonTap_ < kButtonInterval)) return;
    lastButtonTap_ = now;
    engine::MenuItem* button = survey.buttons.front();
    HW_LOGD("autoplay: tap %s", ScreenSurvey::className(button).c_str());
    tap(middle(ScreenSurvey::worldRect(button)));
}

// Plans the gesture for `item`: a scrubbing stroke over its target when its handler says it is a tool
// that rubs, else a drag to a target. False when a finger cannot take it.
bool AutoplayBot::startItem(TargetRectMoveItem* item, const ScreenSurvey& survey, double now) {
    ItemNotes& notes = notes_[item];
    notes.item = item;
    const std::vector<Rect>& targets = item->getTargetRects();
    if (notes.targetCount != targets.size() || !(notes.lastTarget == targets.back())) {
        notes.drags = 0;
        notes.strokes = 0;
        notes.targetCount = targets.size();
        notes.lastTarget = targets.back();
    }
    const Rect& moveRect = item->getMoveRect();
    const Point centre = centreOf(item);
    const TargetRectMoveItemDelegate* handler = item->getTargetDelegate();
    const bool rubs = handler && handler->rubsOverTargets();
    if (rubs && notes.strokes >= kMaxStrokes) return false;
    Point grab;
    if (!grabPoint(item, survey, grab)) return false;

    waypoints_.clear();
    if (rubs) {
        // Over the first target (the dirt; a sponge's second one is the dish under it).
        const Rect area = DragPlanner::clampRect(scrubArea(targets.front(), notes.strokes), moveRect);
        HW_LOGD("autoplay: scrub stroke %d of %s over %s", notes.strokes + 1,
                ScreenSurvey::className(item).c_str(), describe(area).c_str());
        ++notes.strokes;
        // The bot cannot see the dirt go: each new stroke counts as progress while strokes are left.
        lastProgress_ = now;
        sceneChanges_ = 0;
        // Rows as far apart as a fraction of the tool itself: a big tool (the HD set's iron) covers a big
        // garment in few rows.
        const Rect tool = ScreenSurvey::worldRect(item);
        const float rowGap =
            std::max(kScrubRowGap, kScrubRowShare * std::min(tool.size.width, tool.size.height));
        for (const Point& turn : DragPlanner::zigzag(area, rowGap))
            waypoints_.push_back(DragPlanner::clampInside(turn, moveRect));
    } else {
        // Several targets: a drag that did not take tries the next one.
        const Rect& target = targets[static_cast<size_t>(notes.drags) % targets.size()];
        ++notes.drags;
        const Point goal = DragPlanner::goal(target, moveRect);
        HW_LOGD("autoplay: drag %s from %s to %s", ScreenSurvey::className(item).c_str(),
                describe(centre).c_str(), describe(goal).c_str());
        waypoints_.push_back(goal);
    }
    task_ = Task::Drag;
    item_ = item;
    waypointIndex_ = 0;
    refusedMoves_ = 0;
    lastCentre_ = centre;
    press(grab);
    return true;
}

void AutoplayBot::tap(const Point& point) {
    task_ = Task::Tap;
    fingerPath_ = {point};
    pathIndex_ = 0;
    press(point);
}

void AutoplayBot::swipe(const Point& from, const Point& to) {
    task_ = Task::Swipe;
    fingerPath_.clear();
    const int moves = std::max(kSwipeMoves, static_cast<int>(std::ceil(distance(from, to) / kMaxFingerStep)));
    for (int i = 1; i <= moves; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(moves);
        fingerPath_.push_back(from + (to - from) * t);
    }
    pathIndex_ = 0;
    press(from);
}

void AutoplayBot::advance(double now) {
    if (task_ == Task::Drag) {
        advanceDrag(now);
        return;
    }
    if (pathIndex_ + 1 < fingerPath_.size()) {
        moveFinger(fingerPath_[pathIndex_++]);
        return;
    }
    finger_ = fingerPath_.back();
    endTask(now, task_ == Task::Swipe ? kAfterSwipe : 0);
}

void AutoplayBot::advanceDrag(double now) {
    TargetRectMoveItem* item = item_.get();
    // Gone from the stage, or locked by its handler (a drop took): let go.
    if (!item->isRunning() || !item->getTouchable()) {
        endTask(now, kAfterDrop);
        return;
    }
    const Point centre = centreOf(item);
    if (distance(centre, lastCentre_) < 1e-3f && pathIndex_ > 0) {
        ++refusedMoves_;
    } else {
        // An item following the finger is progress: a long stroke over a big garment in the HD set takes
        // longer than the stuck time. Strokes and drags are bounded, so this cannot go on for ever.
        if (pathIndex_ > 0) lastProgress_ = now;
        refusedMoves_ = 0;
    }
    lastCentre_ = centre;
    while (waypointIndex_ < waypoints_.size() &&
           (distance(centre, waypoints_[waypointIndex_]) < kArrived || refusedMoves_ > kMaxRefused)) {
        ++waypointIndex_;
        refusedMoves_ = 0;
    }
    if (waypointIndex_ >= waypoints_.size()) {
        endTask(now, kAfterDrop);
        return;
    }
    const Rect& moveRect = item->getMoveRect();
    const float maxStep = std::min(waypoints_.size() > 1 ? kScrubStep : kDragStep, kMaxFingerStep);
    // The item follows only moves that keep its centre inside its move rectangle: from outside, the finger
    // heads for the nearest point inside, a step at a time as a finger would. An item further out than a
    // step cannot be brought in, and the bot ends up stuck instead of jumping there.
    const Point aim = moveRect.containsPoint(centre) ? waypoints_[waypointIndex_]
                                                     : DragPlanner::clampInside(centre, moveRect);
    const Point next = DragPlanner::step(centre, aim, maxStep);
    pathIndex_ = 1;
    moveFinger(finger_ + (next - centre));
}

void AutoplayBot::endTask(double now, double pause) {
    lift();
    task_ = Task::None;
    item_ = nullptr;
    fingerPath_.clear();
    pathIndex_ = 0;
    restUntil_ = now + pause;
}

void AutoplayBot::becomeStuck(const ScreenSurvey& survey, double now, const std::string& why) {
    stuck_ = true;
    if (fingerDown_) lift();
    char line[200];
    std::snprintf(line, sizeof line, "autoplay: stuck at %.2f s on %s (%s)\n", now,
                  survey.stageName().c_str(), why.c_str());
    report_ = line;
    for (TargetRectMoveItem* item : survey.items) {
        report_ += "  touchable " + ScreenSurvey::className(item) + " at " + describe(centreOf(item)) +
                   ", move rect " + describe(item->getMoveRect()) + ", targets";
        for (const Rect& target : item->getTargetRects()) report_ += " " + describe(target);
        const auto notes = notes_.find(item);
        if (notes != notes_.end()) {
            std::snprintf(line, sizeof line, "; %d drags, %d strokes", notes->second.drags,
                          notes->second.strokes);
            report_ += line;
        }
        report_ += "\n";
    }
    for (engine::MenuItem* button : survey.buttons)
        report_ += "  button " + ScreenSurvey::className(button) + " at " +
                   describe(middle(ScreenSurvey::worldRect(button))) + "\n";
    if (survey.items.empty() && survey.buttons.empty()) report_ += "  no touchable item, no button\n";
    HW_LOGE("%s", report_.c_str());
}

void AutoplayBot::press(const Point& point) {
    finger_ = point;
    fingerDown_ = true;
    const Point px = engine::GLView::getInstance()->convertPointsToPixels(point);
    engine::GLView::getInstance()->handleTouchBegin(0, px.x, px.y);
}

void AutoplayBot::moveFinger(const Point& point) {
    finger_ = point;
    const Point px = engine::GLView::getInstance()->convertPointsToPixels(point);
    engine::GLView::getInstance()->handleTouchMove(0, px.x, px.y);
}

void AutoplayBot::lift() {
    if (!fingerDown_) return;
    fingerDown_ = false;
    const Point px = engine::GLView::getInstance()->convertPointsToPixels(finger_);
    engine::GLView::getInstance()->handleTouchEnd(0, px.x, px.y);
}

}  // namespace autoplay
