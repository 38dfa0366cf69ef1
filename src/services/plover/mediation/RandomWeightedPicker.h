#pragma once

#include "engine/base/Random.h"

#include <concepts>
#include <optional>
#include <vector>

namespace underbunk {

template <class T>
concept IWeighted = requires(T item) {
    { item.Weight } -> std::convertible_to<double>;
};

/// Picks items with a chance in proportion to their weights.
template <IWeighted T>
class RandomWeightedPicker {
public:
    explicit RandomWeightedPicker(std::vector<T> items = {}) : _items(std::move(items)) {
        for (const T& item : _items) _totalWeight += item.Weight;
    }

    /// Absent when nothing has weight, or the draw falls on the very end of the range.
    std::optional<T> Next() const {
        double rest = Random::Range(0.0f, static_cast<float>(_totalWeight));
        for (const T& item : _items) {
            rest -= item.Weight;
            if (rest < 0) return item;
        }
        return std::nullopt;
    }

private:
    std::vector<T> _items;
    double _totalWeight = 0;
};

} // namespace underbunk
