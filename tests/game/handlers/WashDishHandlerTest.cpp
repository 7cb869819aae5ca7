// The wash-dish handler on a fixture dish: a miss leaves the dish where it fell, a drop over the sink
// glides it to its washing place and calls the sponges.
#include "handlers/WashDishHandler.h"

#include "game/handlers/HandlerFixture.h"
#include "shell/GameNotifications.h"

using engine::Point;
using engine::Rect;

namespace {

class WashDishHandlerTest : public HandlerFixture {
protected:
    WashDishHandler handler;
};

TEST_F(WashDishHandlerTest, ADishReleasedOutsideTheSinkStaysAndCanBeDraggedAgain) {
    TargetRectMoveItem* dish = makeItem(Point(900, 375));
    handler.init(dish, Rect(290, 197, 460, 380));
    drag(dish, {Point(850, 150)});
    seconds(1);
    EXPECT_EQ(dish->getPosition(), Point(850, 150));
    EXPECT_TRUE(dish->getTouchable());
    drag(dish, {Point(800, 150)});
    EXPECT_EQ(postedNames(), joinedNames({GameNotifications::dismissHand,
                                          GameNotifications::dismissHand}));  // every grab, also after a miss
}

TEST_F(WashDishHandlerTest, ADishDroppedInTheSinkGlidesToItsPlaceThenCallsTheSponges) {
    struct Case {
        int resourceType;
        Point place;
    };
    for (const Case& c : {Case{0, Point(514.5f, 391.5f)}, Case{1, Point(1029, 783)}}) {
        SCOPED_TRACE(c.resourceType);
        posts.clear();
        resourceType = c.resourceType;
        WashDishHandler fresh;
        TargetRectMoveItem* dish = makeItem(Point(900, 375));
        fresh.init(dish, Rect(290, 197, 460, 380));
        drag(dish, {Point(400, 300)});
        EXPECT_FALSE(dish->getTouchable());
        seconds(0.45);
        EXPECT_EQ(postedNames(), GameNotifications::dismissHand);
        seconds(0.1);
        EXPECT_EQ(dish->getPosition(), c.place);
        EXPECT_EQ(postedNames(),
                  joinedNames({GameNotifications::dismissHand, GameNotifications::spongeNotice}));
        dish->removeFromParent();
    }
}

}  // namespace
