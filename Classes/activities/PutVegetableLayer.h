#pragma once
// The fridge: an open fridge stands stocked but for five goods, drawn at random, that the toy car brings.
// One good at a time hops out of the car; dropped in its drop area it goes to its place, elsewhere it
// hops back. After the last, a star shower and a cheer, and 2 s later the set ends on the selection.
#include <array>
#include <string>
#include <vector>

#include "config/LayoutFiles.h"
#include "engine/scene/Layer.h"
#include "handlers/PutVegetableHandler.h"
#include "kit/TargetRectMoveItemDelegate.h"

namespace engine {
class Sprite;
}

// Five distinct ids drawn from `ids` (1 to 17 when the layout file is whole), fewer when it offers fewer.
std::vector<int> pickFridgeIds(const std::vector<int>& ids = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14,
                                                              15, 16, 17});

class PutVegetableLayer : public engine::Layer, public TargetRectMoveItemDelegate {
public:
    static constexpr int kDrawn = 5;
    static constexpr int kGoods = 17;

    struct FixedContent {
        const char* picture;  // under "vegetables/put_vegetables/"
        float x, y;           // design points of the standard set
    };
    // What the fridge always holds, whatever the layout file says.
    static constexpr std::array<FixedContent, 5> kFixedContents = {{
        {"icebox_milk.png", 128.5f, 542.5f},
        {"icebox_milk.png", 348.5f, 542.5f},
        {"icebox_tin.png", 293, 395},
        {"icebox_tin.png", 158, 266},
        {"icebox_tin.png", 428, 266},
    }};

    // With the goods of the game's layout file.
    static PutVegetableLayer* create();
    // The pictures (under the "Content" root) that create()'s layer shows from its first frame: the car,
    // the fridge and what it always holds, and every good's still picture.
    static std::vector<std::string> pictures();
    // With the goods of `records` (a layout file's records, as read).
    static PutVegetableLayer* createWithGoods(const std::vector<PutVegetableConfig>& records);
    ~PutVegetableLayer() override;

    void initStuff();
    // Brings the next good out of the car; after the last one, the finish. Observer of showNextItem.
    void showItem();
    void putVegetableFinish();

    engine::Sprite* getCar() const { return car_; }
    engine::Sprite* getFridge() const { return fridge_; }
    const std::vector<int>& getPicks() const { return picks_; }
    // How many goods this visit brings (five, fewer when the layout file is short).
    int getDrawnCount() const { return drawnCount_; }
    int getShownCount() const { return shownCount_; }
    // The last good is in its place: the finish has begun.
    bool isFinished() const { return finished_; }
    const std::array<PutVegetableHandler, kDrawn>& getPutHandlers() const { return putHandlers_; }
    // The goods the fridge holds: the layout file's records, each id once, at most seventeen.
    const std::vector<PutVegetableConfig>& getGoods() const { return goods_; }

    void onEnter() override;
    void onExit() override;

protected:
    PutVegetableLayer();
    bool initWithGoods(const std::vector<PutVegetableConfig>& records);

private:
    engine::Sprite* car_ = nullptr;
    engine::Sprite* fridge_ = nullptr;
    std::array<PutVegetableHandler, kDrawn> putHandlers_;
    std::vector<int> picks_;
    std::vector<PutVegetableConfig> goods_;
    int shownCount_ = 0;
    int drawnCount_ = 0;
    bool finished_ = false;
};
