#pragma once
// The ironing: a basket of the eight washed clothes, a shelf for folded clothes and an ironing board
// slide in, then the iron drops in. For each garment in turn (tag 8 first) the child lays it on the board,
// irons its wrinkles away and puts it on the shelf, where it shows folded. After the eighth a star
// shower and a cheer; 3 s later ironLayerDone tells the scene.
#include <array>

#include "engine/scene/Layer.h"
#include "handlers/PositionItemHandler.h"
#include "handlers/TowelHandler.h"
#include "kit/TargetRectMoveItemDelegate.h"

namespace engine {
class Sprite;
}

class IronLayer : public engine::Layer, public TargetRectMoveItemDelegate {
public:
    static constexpr int kClothesCount = 8;

    static IronLayer* create();
    ~IronLayer() override;

    void initBoard();
    void initClothes();
    void initIron();
    // Hands out the next garment; after the last one, the finish.
    void setClothesHandler();
    // The garment lies on the board: the iron may work on it.
    void beginIronClothes();
    // The garment is ironed: it may go to the shelf, and only there.
    void putIronedClothes();
    void finishEffect();
    void ironLayerDone();

    engine::Sprite* getIroningBoard() const { return ironingBoard_; }
    engine::Sprite* getFoldedShelf() const { return foldedShelf_; }
    TargetRectMoveItem* getIron() const { return iron_; }
    int getClothesCounter() const { return clothesCounter_; }

    void onEnter() override;
    void onExit() override;

protected:
    IronLayer() = default;
    bool init() override;

private:
    // The handler of the garment being worked on (the one handed out last), or null before the first is
    // handed out: a notification arriving early finds no garment.
    PositionItemHandler* currentHandler();

    engine::Sprite* ironingBoard_ = nullptr;
    engine::Sprite* foldedShelf_ = nullptr;
    int clothesCounter_ = kClothesCount;
    std::array<PositionItemHandler, kClothesCount> clothesHandlers_;
    TargetRectMoveItem* iron_ = nullptr;
    TowelHandler ironHandler_;
};
