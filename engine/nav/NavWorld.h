#pragma once
// Navigation state of one runtime (runtime.Local<NavWorld>()): the optional walkable surface and
// the agents taking part in local avoidance, found through a uniform grid on the ground plane.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/nav/NavSurface.h"

namespace engine {

class NavAgent;

// On the first separation query of a frame every avoiding agent goes into a grid whose cells are
// as wide as the largest agent, so a query only looks at the agents of the nine cells around it.
class NavWorld {
public:
    // Queries. Without a surface every point is walkable.
    [[nodiscard]] const std::optional<NavSurface>& Surface() const { return _surface; }
    [[nodiscard]] bool IsOnSurface(Vec3 position) const;
    [[nodiscard]] Vec3 ClampToSurface(Vec3 position) const;
    [[nodiscard]] std::size_t AgentCount() const { return _agents.size(); }

    // Commands.
    void SetSurface(std::optional<NavSurface> surface) { _surface = surface; }
    // Agents register while enabled; the NavAgent does this itself.
    void Register(NavAgent& agent);
    void Unregister(NavAgent& agent);
    // The ground-plane offset that would take the agent out of the others' radii, as they stood
    // at this frame's snapshot. Each overlap is split by avoidance priority: the agent with the
    // higher number takes four fifths of it, equal numbers share it evenly. Zero for an agent
    // that is not in the snapshot (enabled after it was taken).
    [[nodiscard]] Vec3 Separation(const NavAgent& agent, long frame);

private:
    struct Entry {
        float x = 0.0f;
        float z = 0.0f;
        float radius = 0.0f;
        int priority = 0;
        std::uint64_t registration = 0;
        std::int32_t cellX = 0;
        std::int32_t cellZ = 0;
        NavAgent* agent = nullptr;
    };

    void TakeSnapshot(long frame);
    // Where a cell's agents start in the snapshot: its place in the table, or its bucket.
    [[nodiscard]] std::size_t TableSlot(std::int32_t cellX, std::int32_t cellZ) const;
    [[nodiscard]] std::int32_t Cell(float coordinate) const;

    std::optional<NavSurface> _surface;
    std::vector<Ref<NavAgent>> _agents;
    // Counts registrations; numbers agents in an order that repeats from run to run.
    std::uint64_t _registrations = 0;
    long _snapshotFrame = -1;
    float _cellSize = 1.0f;
    // A crowd's table holds at most this many cells per agent; a wider spread is hashed.
    static constexpr std::uint64_t kTableCellsPerAgent = 8;
    // The snapshot: entries grouped by table slot, slot s spanning
    // [_slotStart[s], _slotStart[s + 1]). The table has rows _tableWidth cells wide from cell
    // (_tableMinX, _tableMinZ); without a table (_tableWidth 0) the slots are hash buckets.
    std::vector<Entry> _entries;
    std::vector<std::uint32_t> _slotStart;
    std::int64_t _tableWidth = 0;
    std::int64_t _tableMinX = 0;
    std::int64_t _tableMinZ = 0;
    std::size_t _bucketMask = 0;
    // Scratch space of the snapshot, kept to avoid allocating each frame.
    std::vector<Entry> _unsorted;
    std::vector<std::uint32_t> _slotFill;
};

}  // namespace engine
