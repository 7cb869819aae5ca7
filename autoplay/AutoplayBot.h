#pragma once
// The bot that plays the game as a child would, through touch events only (fed to the GL view in
// window pixels, as a mouse or a touchscreen would): play on the home screen; on the selection scene a
// swipe to the wanted set's page, then a tap; in a chore, each touchable item (shown, or hidden at rest
// under a shown parent) is dragged from where it lies to the middle of its target, a tool that its
// handler says is rubbed (towel, sponge, iron, mop) is scrubbed over its target in zigzag strokes until
// it stops being touchable, whether it stays where it is let go or flies back, and the activity's own
// buttons are tapped. It knows no activity: it reads only what the drag-and-drop kit and the menus
// expose (ScreenSurvey), and never the top row of back, home, sound and more-games buttons.
// One finger, at most one touch event a frame, and like a finger no move event goes further than
// kMaxFingerStep: a place an item cannot be dragged to is not jumped to. A set counts as finished when
// the selection scene comes back after a chore scene. It reports where it is stuck when nothing changes
// for a while, or when the scenes keep changing with no activity getting anywhere.
// Any host can run it: it needs the game's scene tree and the GL view's touch input, nothing else.
#include <map>
#include <string>
#include <vector>

#include "engine/base/Point.h"
#include "engine/base/RefPtr.h"
#include "kit/TargetRectMoveItem.h"

namespace autoplay {

class ScreenSurvey;

class AutoplayBot {
public:
    struct Settings {
        int sets = 0;       // chore sets to finish; 0: no end
        int startPage = 0;  // selection page of the set to play first; 0: the page the game shows
        double stuckSeconds = 20;
    };

    // Points one move of a drag goes at most; a scrubbing move goes further; no move of the finger,
    // of any gesture, goes further than kMaxFingerStep.
    static constexpr float kDragStep = 12;
    static constexpr float kScrubStep = 20;
    static constexpr float kMaxFingerStep = 20;
    // Rows of a scrubbing zigzag this far apart (about half a brush).
    static constexpr float kScrubRowGap = 40;
    // A swipe on the selection scene: this long (more than the 50 points that flip a page), in moves.
    static constexpr float kSwipeLength = 300;
    static constexpr int kSwipeMoves = 15;
    // Scrubbing strokes on one tool over the same targets before the bot gives up on it.
    static constexpr int kMaxStrokes = 12;
    // Scenes shown one after another with no activity getting anywhere (a new activity, an item taken,
    // dropped or scrubbed) before the bot says it is stuck: a normal set changes scene three times
    // (home, selection, chore scene) before its first activity moves.
    static constexpr int kMaxSceneChanges = 8;

    // The selection page of a chore set by its name ("cleaning", "kitchen", "laundry", "market"); 0 for
    // any other name.
    static int pageOfSet(const std::string& name);
    // The area a tool's centre is scrubbed over in stroke `stroke` (0, 1, ...): the target grown stroke
    // after stroke (the bot cannot know where the tool's contact point lies), then shifted in a spiral.
    static engine::Rect scrubArea(const engine::Rect& target, int stroke);

    explicit AutoplayBot(const Settings& settings);
    ~AutoplayBot();
    AutoplayBot(const AutoplayBot&) = delete;
    AutoplayBot& operator=(const AutoplayBot&) = delete;

    // After a frame: looks at the screen at simulated time `now` and gives the next touch event, if any.
    void afterFrame(const ScreenSurvey& survey, double now);

    // The sets asked for are finished.
    bool isDone() const { return done_; }
    // Nothing changed for stuckSeconds; report() says where.
    bool isStuck() const { return stuck_; }
    const std::string& report() const { return report_; }
    int setsFinished() const { return setsFinished_; }

private:
    enum class Task { None, Tap, Swipe, Drag };
    struct ItemNotes {
        int drags = 0;    // drags towards a target
        int strokes = 0;  // scrubbing strokes
        double firstSeen = 0;
        // The targets the counts above are for: a tool handed new targets (the iron on the next clothes
        // item) starts its counts again.
        size_t targetCount = 0;
        engine::Rect lastTarget;
        // Held while noted: an item that goes stays alive, so that no new item takes its address, and its
        // notes with it, until the activity changes.
        engine::RefPtr<TargetRectMoveItem> item;
    };

    void track(const ScreenSurvey& survey, double now);
    void decide(const ScreenSurvey& survey, double now);
    void decideSelection(const ScreenSurvey& survey, double now);
    void decideChore(const ScreenSurvey& survey, double now);
    bool startItem(TargetRectMoveItem* item, const ScreenSurvey& survey, double now);
    void tap(const engine::Point& point);
    void swipe(const engine::Point& from, const engine::Point& to);
    void advance(double now);
    void advanceDrag(double now);
    void endTask(double now, double pause);
    void becomeStuck(const ScreenSurvey& survey, double now, const std::string& why);

    void press(const engine::Point& point);
    void moveFinger(const engine::Point& point);
    void lift();

    Settings settings_;
    bool startPending_ = false;
    int setsFinished_ = 0;
    bool done_ = false;
    bool stuck_ = false;
    std::string report_;

    // What was on screen: to count sets and to notice progress.
    const void* lastFrame_ = nullptr;
    const void* lastActivity_ = nullptr;
    bool sawChore_ = false;
    std::string signature_;
    double lastProgress_ = 0;
    int sceneChanges_ = 0;  // since an activity last got anywhere
    double restUntil_ = 0;
    double lastButtonTap_ = -1;
    std::map<const void*, ItemNotes> notes_;

    // The gesture under way.
    Task task_ = Task::None;
    bool fingerDown_ = false;
    engine::Point finger_;
    std::vector<engine::Point> fingerPath_;  // tap and swipe: the points after the press; the last lifts
    size_t pathIndex_ = 0;
    engine::RefPtr<TargetRectMoveItem> item_;  // drag: the item held
    std::vector<engine::Point> waypoints_;     // drag: where its centre goes, in order
    size_t waypointIndex_ = 0;
    engine::Point lastCentre_;
    int refusedMoves_ = 0;
};

}  // namespace autoplay
