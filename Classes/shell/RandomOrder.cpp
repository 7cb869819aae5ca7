#include "shell/RandomOrder.h"

#include <cstdlib>

std::vector<int> RandomOrder::draw(std::vector<int> values, const Source& random) {
    std::vector<int> order;
    order.reserve(values.size());
    for (size_t left = values.size(); left > 0; --left) {
        size_t j = static_cast<size_t>(random()) % left;
        order.push_back(values[j]);
        values[j] = values[left - 1];
    }
    return order;
}

std::vector<int> RandomOrder::draw(std::vector<int> values) {
    return draw(std::move(values), [] { return lrand48(); });
}
