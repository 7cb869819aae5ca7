#pragma once
// Random order without repetition: each draw takes the value at (random mod values left), moves the last
// value left into its place and drops the last place.
#include <functional>
#include <vector>

class RandomOrder {
public:
    // A non-negative pseudo-random number; the game's source is the C library's unseeded lrand48().
    using Source = std::function<long()>;
    static std::vector<int> draw(std::vector<int> values, const Source& random);
    // The same with lrand48().
    static std::vector<int> draw(std::vector<int> values);
};
