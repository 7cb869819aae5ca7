/*
 * Draws numbers from a list in random order without repeating a position; the other pick() and
 * both draw() forms end in the first pick(). Lists are taken by value, so a caller's copy is not
 * reordered.
 */
#include "shell/RandomOrder.h"

#include <algorithm>
#include <cstdlib>

namespace {
long cLibrary() {
    return lrand48();
}
}  // namespace

std::vector<int> RandomOrder::pick(std::vector<int> values, int count, const Source& random) {
    std::vector<int> picked;
    // A zero or negative count picks nothing; one above the list's size picks the whole list.
    const size_t wanted = count > 0 ? std::min(static_cast<size_t>(count), values.size()) : 0;
    picked.reserve(wanted);
    for (size_t left = values.size(); picked.size() < wanted; --left) {
        const size_t j = static_cast<size_t>(random()) % left;
        picked.push_back(values[j]);
        // The last live value fills the gap: from {1, 2, 3, 4} a random 5 gives j = 1, picks 2 and
        // leaves {1, 4, 3}.
        values[j] = values[left - 1];
    }
    return picked;
}

std::vector<int> RandomOrder::pick(std::vector<int> values, int count) {
    return pick(std::move(values), count, cLibrary);
}

std::vector<int> RandomOrder::draw(std::vector<int> values, const Source& random) {
    // The size must be read before the list is moved away.
    const int all = static_cast<int>(values.size());
    return pick(std::move(values), all, random);
}

std::vector<int> RandomOrder::draw(std::vector<int> values) {
    return draw(std::move(values), cLibrary);
}

std::vector<int> RandomOrder::range(int first, int last) {
    std::vector<int> values;
    for (int v = first; v <= last; ++v) values.push_back(v);
    return values;
}
