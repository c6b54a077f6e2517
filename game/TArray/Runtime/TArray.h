#pragma once
// A width x height grid of cells stored flat: cell (x, y) is element x + y * width. A value type;
// a two-dimensional array here is a vector of columns, matrix[x][y].

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/TArray/Runtime/ITArray.h"
#include "game/TArray/Runtime/Vec2Int.h"

namespace ExtensionsTarray {

template <class T>
class TArray final : public ITArray {
public:
    using Matrix2D = std::vector<std::vector<T>>;
    using reference = typename std::vector<T>::reference;
    using const_reference = typename std::vector<T>::const_reference;

    TArray() = default;
    // x * y default cells.
    TArray(int x, int y) : TArray(Vec2Int{x, y}) {}
    explicit TArray(Vec2Int size) : _size(size), _data(CellCount(size)) {}
    // Size (length of dimension 0, length of dimension 1); cells in the matrix's own order, the
    // second index fastest.
    explicit TArray(const Matrix2D& matrix)
        : _size{static_cast<int>(matrix.size()),
                matrix.empty() ? 0 : static_cast<int>(matrix.front().size())} {
        _data.reserve(CellCount(_size));
        for (const std::vector<T>& column : matrix) {
            if (static_cast<int>(column.size()) != _size.y) {
                throw std::invalid_argument("TArray needs a rectangular matrix: columns of " +
                                            std::to_string(column.size()) + " and " +
                                            std::to_string(_size.y) + " cells");
            }
            _data.insert(_data.end(), column.begin(), column.end());
        }
    }
    // Takes both as they are.
    TArray(std::vector<T> array, Vec2Int size) : _size(size), _data(std::move(array)) {}

    [[nodiscard]] Vec2Int Size() const override { return _size; }
    [[nodiscard]] int Length() const override { return static_cast<int>(_data.size()); }
    [[nodiscard]] const std::vector<T>& Array() const { return _data; }

    // Cells outside the grid throw std::out_of_range.
    [[nodiscard]] reference operator()(int x, int y) { return _data[FlatIndex(x, y)]; }
    [[nodiscard]] const_reference operator()(int x, int y) const { return _data[FlatIndex(x, y)]; }
    [[nodiscard]] reference operator[](Vec2Int position) { return (*this)(position.x, position.y); }
    [[nodiscard]] const_reference operator[](Vec2Int position) const {
        return (*this)(position.x, position.y);
    }
    [[nodiscard]] const_reference Get(int x, int y) const { return (*this)(x, y); }

    // matrix[x][y] = cell (x, y).
    [[nodiscard]] Matrix2D Matrix() const {
        Matrix2D matrix(static_cast<std::size_t>(_size.x));
        for (int x = 0; x < _size.x; ++x) {
            matrix[static_cast<std::size_t>(x)].reserve(static_cast<std::size_t>(_size.y));
            for (int y = 0; y < _size.y; ++y) {
                matrix[static_cast<std::size_t>(x)].push_back((*this)(x, y));
            }
        }
        return matrix;
    }

    // The same size with every cell converted.
    template <class M>
    [[nodiscard]] TArray<M> Cast() const {
        std::vector<M> cells;
        cells.reserve(_data.size());
        for (const T& cell : _data) {
            cells.push_back(static_cast<M>(cell));
        }
        return TArray<M>(std::move(cells), _size);
    }

    [[nodiscard]] bool operator==(const TArray& other) const {
        return _size == other._size && _data == other._data;
    }

    TArray& Set(int x, int y, T value) {
        (*this)(x, y) = std::move(value);
        return *this;
    }
    // With resize set, first grows the grid to at least (x + 1, y + 1).
    TArray& Set(int x, int y, T value, bool resize) {
        if (resize) {
            Resize(std::max(_size.x, x + 1), std::max(_size.y, y + 1));
        }
        return Set(x, y, std::move(value));
    }

    // A new x * y grid keeping the first cells by flat index (so rows shift when the width
    // changes). With force set, or when the size is already (x, y), the grid stays as it is.
    TArray& Resize(int x, int y, bool force = false) {
        const Vec2Int size{x, y};
        if (force || size == _size) {
            return *this;
        }
        std::vector<T> cells(CellCount(size));
        const std::size_t kept = std::min(cells.size(), _data.size());
        std::copy_n(_data.begin(), kept, cells.begin());
        _size = size;
        _data = std::move(cells);
        return *this;
    }
    TArray& AddSize(int x, int y) { return Resize(_size.x + x, _size.y + y); }

private:
    static std::size_t CellCount(Vec2Int size) {
        if (size.x < 0 || size.y < 0) {
            throw std::invalid_argument("TArray size " + std::to_string(size.x) + "x" +
                                        std::to_string(size.y) + " is negative");
        }
        return static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y);
    }

    std::size_t FlatIndex(int x, int y) const {
        if (x < 0 || y < 0 || x >= _size.x || y >= _size.y ||
            static_cast<std::size_t>(x + y * _size.x) >= _data.size()) {
            throw std::out_of_range("TArray cell (" + std::to_string(x) + ", " + std::to_string(y) +
                                    ") is outside the " + std::to_string(_size.x) + "x" +
                                    std::to_string(_size.y) + " grid");
        }
        return static_cast<std::size_t>(x + y * _size.x);
    }

    Vec2Int _size;
    std::vector<T> _data;
};

}  // namespace ExtensionsTarray
