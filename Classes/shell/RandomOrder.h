#pragma once
// Random order without repetition: each draw takes the value at (random mod values left), moves the last
// value left into its place and drops the last place. Each value drawn takes exactly one random number, so
// drawing k values of n leaves the game's later random choices as they would be after k draws.
#include <functional>
#include <vector>

class RandomOrder {
public:
    // A non-negative pseudo-random number; the game's source is the C library's unseeded lrand48().
    using Source = std::function<long()>;
    // Every value of `values`, in a random order (values.size() random numbers).
    static std::vector<int> draw(std::vector<int> values, const Source& random);
    static std::vector<int> draw(std::vector<int> values);
    // `count` distinct values of `values` (count random numbers); all of them when count exceeds their
    // number, none when it is not positive.
    static std::vector<int> pick(std::vector<int> values, int count, const Source& random);
    static std::vector<int> pick(std::vector<int> values, int count);
    // The values first, first + 1, ..., last (an empty list when last < first): what pick draws from.
    static std::vector<int> range(int first, int last);
};
