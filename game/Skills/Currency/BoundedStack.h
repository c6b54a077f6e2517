#pragma once
// A stack with a fixed capacity, newest item first: pushing onto a full stack drops the oldest.
// Iteration and CopyTo run from newest to oldest.

#include <cstddef>
#include <list>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>

#include "game/Utility/InvalidOperationError.h"

namespace Vesk::Vesk_Brimholds::Skills {

template <class T>
class BoundedStack {
public:
    using const_iterator = typename std::list<T>::const_iterator;

    // The capacity must be at least 1.
    explicit BoundedStack(int maxSize) : _maxSize(maxSize) {
        if (maxSize < 1) {
            throw std::invalid_argument("BoundedStack maxSize must be at least 1, got " +
                                        std::to_string(maxSize));
        }
    }

    [[nodiscard]] int Count() const { return static_cast<int>(_stack.size()); }
    [[nodiscard]] int MaxSize() const { return _maxSize; }
    [[nodiscard]] bool IsEmpty() const { return _stack.empty(); }

    // The newest item; throws InvalidOperationError("Stack empty.") when empty.
    [[nodiscard]] const T& Peek() const {
        ThrowIfEmpty();
        return _stack.front();
    }

    [[nodiscard]] const_iterator begin() const { return _stack.begin(); }
    [[nodiscard]] const_iterator end() const { return _stack.end(); }

    // Writes the items, newest first, into destination from index on.
    void CopyTo(std::span<T> destination, int index) const {
        if (index < 0 || static_cast<std::size_t>(index) > destination.size()) {
            throw std::out_of_range("BoundedStack::CopyTo index " + std::to_string(index) +
                                    " is outside the destination");
        }
        if (destination.size() - static_cast<std::size_t>(index) < _stack.size()) {
            throw std::invalid_argument("BoundedStack::CopyTo destination is too small");
        }
        std::size_t at = static_cast<std::size_t>(index);
        for (const T& item : _stack) {
            destination[at++] = item;
        }
    }

    void Push(T item) {
        if (Count() >= _maxSize) {
            _stack.pop_back();
        }
        _stack.push_front(std::move(item));
    }

    // Removes and returns the newest item; throws InvalidOperationError("Stack empty.") when empty.
    T Pop() {
        ThrowIfEmpty();
        T item = std::move(_stack.front());
        _stack.pop_front();
        return item;
    }

    void Clear() { _stack.clear(); }

private:
    void ThrowIfEmpty() const {
        if (_stack.empty()) {
            throw Utility::InvalidOperationError("Stack empty.");
        }
    }

    int _maxSize;
    std::list<T> _stack;
};

}  // namespace Vesk::Vesk_Brimholds::Skills
