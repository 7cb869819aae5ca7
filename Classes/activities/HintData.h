#pragma once
// One row of the shopping card: a good's picture, how many are still to buy, and the stamp that comes
// down when the row is done.
namespace engine {
class Label;
class Sprite;
}  // namespace engine

struct HintData {
    engine::Sprite* picture = nullptr;  // child of the card
    int count = 0;                      // still to buy; the row is done below 1
    engine::Label* countLabel = nullptr;
    int id = 0;  // the good's id (its hint picture index + 1); 0: a row the card leaves empty
    engine::Sprite* cancelMark = nullptr;

    bool inUse() const { return id != 0; }
    bool done() const { return count < 1; }
};
