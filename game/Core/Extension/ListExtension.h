#pragma once
// Element helpers for vectors, arrays and spans: first, last, take-first, random picks and an
// in-place shuffle. Randomness comes from the caller's engine::Random. Reading an element of an
// empty input throws std::out_of_range.

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <ranges>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace Vesk::ListExtension {

namespace Detail {

[[noreturn]] inline void ThrowEmpty(const char* operation) {
    throw std::out_of_range(std::string{operation} + " needs at least one element");
}

// The distinct values of items that are not among excluded, in first-seen order.
template <class R, class X>
auto DistinctExcept(const R& items, const X& excluded) {
    std::vector<std::ranges::range_value_t<R>> left;
    for (const auto& item : items) {
        if (std::ranges::find(excluded, item) == std::ranges::end(excluded) &&
            std::ranges::find(left, item) == left.end()) {
            left.push_back(item);
        }
    }
    return left;
}

}  // namespace Detail

template <class R>
concept IndexedRange = std::ranges::random_access_range<R> && std::ranges::sized_range<R>;

// Element 0.
template <IndexedRange R>
[[nodiscard]] std::ranges::range_value_t<R> Peek(const R& items) {
    if (std::ranges::empty(items)) {
        Detail::ThrowEmpty("Peek");
    }
    return *std::ranges::begin(items);
}

// The last element.
template <IndexedRange R>
[[nodiscard]] std::ranges::range_value_t<R> Last(const R& items) {
    if (std::ranges::empty(items)) {
        Detail::ThrowEmpty("Last");
    }
    return *std::ranges::prev(std::ranges::end(items));
}

// The element at a random index in [0, count).
template <IndexedRange R>
[[nodiscard]] std::ranges::range_value_t<R> GetRandomItem(const R& items, engine::Random& random) {
    if (std::ranges::empty(items)) {
        Detail::ThrowEmpty("GetRandomItem");
    }
    const int index = random.Range(0, static_cast<int>(std::ranges::size(items)));
    return std::ranges::begin(items)[index];
}

// A random value among the distinct values of items that are not excluded, each with the same
// chance however often it occurs. Throws std::out_of_range when none is left.
template <IndexedRange R, std::ranges::input_range X>
[[nodiscard]] std::ranges::range_value_t<R> GetRandomItemExcept(const R& items, const X& excluded,
                                                                engine::Random& random) {
    const auto left = Detail::DistinctExcept(items, excluded);
    if (left.empty()) {
        throw std::out_of_range("GetRandomItemExcept has no element left after the exclusions");
    }
    return left[static_cast<std::size_t>(random.Range(0, static_cast<int>(left.size())))];
}

// Removes element 0 and returns it.
template <class T>
T Dequeue(std::vector<T>& items) {
    if (std::ranges::empty(items)) {
        Detail::ThrowEmpty("Dequeue");
    }
    T first = std::move(items.front());
    items.erase(items.begin());
    return first;
}

// Reads the last element, removes the first element equal to it and returns it: with an earlier
// duplicate that one goes and the last stays ([5, 7, 5] becomes [7, 5]).
template <class T>
T Trim(std::vector<T>& items) {
    if (std::ranges::empty(items)) {
        Detail::ThrowEmpty("Trim");
    }
    T last = items.back();
    // Without an earlier copy the search stops at the last element itself.
    items.erase(std::find(items.begin(), items.end() - 1, last));
    return last;
}

// Forward Fisher-Yates, in place (a vector, array or span); draws count - 1 numbers, none for 0
// or 1 element.
template <class R>
requires IndexedRange<R> && std::ranges::output_range<R, std::ranges::range_value_t<R>>
void Shuffle(R&& items, engine::Random& random) {
    const int count = static_cast<int>(std::ranges::size(items));
    auto first = std::ranges::begin(items);
    for (int i = 0; i + 1 < count; ++i) {
        const int offset = random.Range(0, count - i);
        std::ranges::iter_swap(first + i, first + i + offset);
    }
}

// The first key, in the map's order, whose value equals value; a default key when none does.
template <class Map>
[[nodiscard]] typename Map::key_type KeyByValue(const Map& map,
                                                const typename Map::mapped_type& value) {
    for (const auto& [key, mapped] : map) {
        if (mapped == value) {
            return key;
        }
    }
    return typename Map::key_type{};
}

}  // namespace Vesk::ListExtension
