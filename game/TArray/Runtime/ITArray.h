#pragma once
// What every grid offers whatever its cell type: its size and its number of cells.

#include "game/TArray/Runtime/Vec2Int.h"

namespace ExtensionsTarray {

class ITArray {
public:
    virtual ~ITArray() = default;

    [[nodiscard]] virtual Vec2Int Size() const = 0;
    [[nodiscard]] virtual int Length() const = 0;

protected:
    ITArray() = default;
    ITArray(const ITArray&) = default;
    ITArray(ITArray&&) = default;
    ITArray& operator=(const ITArray&) = default;
    ITArray& operator=(ITArray&&) = default;
};

}  // namespace ExtensionsTarray
