#pragma once
// A uniform grid on the ground plane (x, z) over tracked transforms, kept current as they move:
// the grid is each tracked transform's watcher, so a move re-files it at once, a transform that
// goes is dropped, and a query only looks at the cells it covers. A transform with a parent (its
// world position can change without a word) or one another watcher already follows is kept aside
// and visited by every query, so a query never misses a tracked transform. Cells are hashed into
// buckets that hold their transforms' positions (and a tag and a key the caller keeps with each)
// side by side, and the bounds of the cells in use keep queries off empty ground. Each bucket
// keeps a floor of its keys, worked out again only when asked after its lowest key rose or left,
// so a query can pass over cells whose keys cannot matter. The grid allocates only while it grows.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class TransformGrid final : private ITransformWatcher {
public:
    // cellSize: the side of a square cell in world units, above 0.
    explicit TransformGrid(float cellSize);
    // Unhooks every tracked transform that still exists.
    ~TransformGrid();
    TransformGrid(const TransformGrid&) = delete;
    TransformGrid& operator=(const TransformGrid&) = delete;

    // Queries.
    [[nodiscard]] float CellSize() const { return _cellSize; }
    [[nodiscard]] std::size_t Count() const { return _count; }
    // The cell of a ground coordinate; coordinates far beyond the battlefield share edge cells.
    [[nodiscard]] std::int32_t CellOf(float coordinate) const;
    // Whether the id is filed in a cell (so the transform exists and its position is known), as
    // opposed to kept aside or not tracked.
    [[nodiscard]] bool IsFiled(std::uint32_t id) const;
    // The id a transform is tracked under while this grid watches it.
    [[nodiscard]] std::optional<std::uint32_t> IdOf(const Transform& transform) const;
    // The cells that may hold filed transforms, from (MinX, MinZ) to (MaxX, MaxZ) inclusive.
    struct CellRange {
        std::int64_t MinX = 1;
        std::int64_t MaxX = 0;
        std::int64_t MinZ = 1;
        std::int64_t MaxZ = 0;
        [[nodiscard]] bool Empty() const { return MinX > MaxX || MinZ > MaxZ; }
    };
    [[nodiscard]] CellRange CellsInUse() const { return {_minX, _maxX, _minZ, _maxZ}; }
    // At or below the key of every transform filed in the cell (the lowest int for one whose key
    // was never set); the highest int when nothing is filed with it.
    [[nodiscard]] std::int32_t KeyFloor(std::int64_t cellX, std::int64_t cellZ) const;

    // Visits call visit(id, position, tag) and must not move tracked transforms. position points
    // at the world position of a filed transform, which is where it stands; it is null for a
    // transform kept aside (read that one's position yourself, once you know it still exists).
    // Every tracked transform that may stand in the ground rectangle: those filed in the cells it
    // overlaps, and those kept aside. False, visiting nothing, when the rectangle spans more cells
    // in use than the grid tracks transforms (a scan of them all costs less).
    template <class Visit>
    bool VisitArea(float minX, float minZ, float maxX, float maxZ, Visit&& visit) const;
    // The transforms filed in one cell.
    template <class Visit>
    void VisitCell(std::int64_t cellX, std::int64_t cellZ, Visit&& visit) const;
    // The transforms kept aside.
    template <class Visit>
    void VisitAside(Visit&& visit) const;

    // Commands.
    // Tracks the transform under the caller's id for it (keep ids small and dense: they index a
    // table). An id already in use is tracked anew.
    void Add(std::uint32_t id, Transform& transform);
    // Stops tracking the id; an unknown id changes nothing.
    void Remove(std::uint32_t id);
    // The caller's tag of a tracked id (0 when added), handed to visits, and its key (the lowest
    // int when added), which KeyFloor bounds; an unknown id is ignored.
    void SetTag(std::uint32_t id, std::uint64_t tag, std::int32_t key = kLowestKey);
    void Clear();

    static constexpr std::int32_t kLowestKey = std::numeric_limits<std::int32_t>::min();
    static constexpr std::int32_t kHighestKey = std::numeric_limits<std::int32_t>::max();

private:
    static constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

    enum class Place : std::uint8_t { Free, Cell, Aside };
    struct Entry {
        Ref<Transform> transform;
        Place place = Place::Free;
        // This grid is the transform's watcher.
        bool hooked = false;
        // Filed: the bucket and the slot in it; aside: the slot in the aside list.
        std::uint32_t bucket = kNone;
        std::uint32_t slot = 0;
        std::uint64_t tag = 0;
        std::int32_t key = kLowestKey;
    };
    // A filed transform as its bucket holds it.
    struct Filed {
        Vec3 position{};
        std::int32_t cellX = 0;
        std::int32_t cellZ = 0;
        std::uint32_t id = 0;
        std::uint64_t tag = 0;
        std::int32_t key = kLowestKey;
    };
    // A bucket's floor of keys; stale once its lowest key may have risen or left.
    struct KeyBound {
        std::int32_t floor = kHighestKey;
        bool stale = false;
    };

    void PositionChanged(Transform& transform, std::uint32_t token) override;
    void TransformGone(std::uint32_t token) override;
    // Files the entry in its cell, or aside when its transform has a parent or is not hooked.
    void File(std::uint32_t id, const Transform& transform);
    void Unfile(std::uint32_t id);
    void GrowBuckets();
    // Bounds of the cells in use: widened as cells are used, fitted again once entries have
    // changed cells as many times as the grid tracks transforms.
    void Widen(std::int32_t cellX, std::int32_t cellZ);
    void Refit();
    [[nodiscard]] std::uint32_t Bucket(std::int32_t cellX, std::int32_t cellZ) const;

    float _cellSize;
    std::vector<Entry> _entries;
    // A power of two of them, at least twice the transforms filed.
    std::vector<std::vector<Filed>> _buckets;
    // By bucket; a stale one is worked out again when asked.
    mutable std::vector<KeyBound> _keyBounds;
    std::vector<std::uint32_t> _aside;
    std::size_t _count = 0;
    // No cell in use while the minimum exceeds the maximum.
    std::int64_t _minX = 1;
    std::int64_t _maxX = 0;
    std::int64_t _minZ = 1;
    std::int64_t _maxZ = 0;
    std::size_t _movesSinceFit = 0;
};

template <class Visit>
bool TransformGrid::VisitArea(float minX, float minZ, float maxX, float maxZ, Visit&& visit) const {
    const std::int64_t firstX = std::max<std::int64_t>(CellOf(minX), _minX);
    const std::int64_t lastX = std::min<std::int64_t>(CellOf(maxX), _maxX);
    const std::int64_t firstZ = std::max<std::int64_t>(CellOf(minZ), _minZ);
    const std::int64_t lastZ = std::min<std::int64_t>(CellOf(maxZ), _maxZ);
    if (lastX >= firstX && lastZ >= firstZ) {
        const auto cells = static_cast<std::uint64_t>(lastX - firstX + 1) *
                           static_cast<std::uint64_t>(lastZ - firstZ + 1);
        if (cells > _count) {
            return false;
        }
        for (std::int64_t z = firstZ; z <= lastZ; ++z) {
            for (std::int64_t x = firstX; x <= lastX; ++x) {
                VisitCell(x, z, visit);
            }
        }
    }
    VisitAside(visit);
    return true;
}

template <class Visit>
void TransformGrid::VisitCell(std::int64_t cellX, std::int64_t cellZ, Visit&& visit) const {
    const auto x = static_cast<std::int32_t>(cellX);
    const auto z = static_cast<std::int32_t>(cellZ);
    for (const Filed& filed : _buckets[Bucket(x, z)]) {
        // A bucket may hold other cells too.
        if (filed.cellX == x && filed.cellZ == z) {
            visit(filed.id, &filed.position, filed.tag);
        }
    }
}

template <class Visit>
void TransformGrid::VisitAside(Visit&& visit) const {
    for (const std::uint32_t id : _aside) {
        visit(id, static_cast<const Vec3*>(nullptr), _entries[id].tag);
    }
}

}  // namespace engine
