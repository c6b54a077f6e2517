#pragma once
// A side's living units in the order they joined (the order target searches break ties by),
// each also filed on a ground grid that follows its moves, tagged with a copy of its Workload and
// readiness that the unit keeps current, and keyed by the Workload of the ready ones (so a cell's
// key floor bounds the scores in it), so a search looks only at the units near it and reads
// nothing of most of them. A unit joins once; the searches run on the main thread.

#include "engine/core/Ref.h"
#include "engine/core/TransformGrid.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Vesk {

class Unit;

class SideUnits {
public:
    using List = std::vector<engine::Ref<Unit>>;

    // A unit on the grid and its place in the joining order.
    struct Member {
        engine::Ref<Unit> unit;
        std::uint64_t order = 0;
        // It tells this list (its own side's) of its Workload and readiness.
        bool reports = false;
    };
    // What a member's grid tag holds: its report, when it reports here.
    struct Report {
        bool reports = false;
        bool ready = false;
        std::int32_t workload = 0;
    };
    [[nodiscard]] static Report ReportOf(std::uint64_t tag);

    // World units; about the reach of a few fighters standing side by side.
    static constexpr float kCellSize = 4.0f;

    SideUnits();
    SideUnits(const SideUnits&) = delete;
    SideUnits& operator=(const SideUnits&) = delete;

    // Queries.
    [[nodiscard]] const List& All() const { return _list; }
    [[nodiscard]] List::const_iterator begin() const { return _list.begin(); }
    [[nodiscard]] List::const_iterator end() const { return _list.end(); }
    [[nodiscard]] std::size_t size() const { return _list.size(); }
    [[nodiscard]] bool empty() const { return _list.empty(); }
    [[nodiscard]] const engine::Ref<Unit>& front() const { return _list.front(); }
    [[nodiscard]] const engine::TransformGrid& Grid() const { return _grid; }
    // The member filed under a grid id.
    [[nodiscard]] const Member& MemberAt(std::uint32_t id) const { return _members[id]; }
    // At or below every member's Workload and never above 0, so no score is less than
    // 0.2 x this plus the distance; the lowest int while a member does not report here.
    [[nodiscard]] std::int32_t WorkloadFloor() const;

    // Commands.
    // Appends the unit to the order and files it on the grid.
    void Add(Unit& unit);
    // Takes the unit out; false when it was not a member.
    bool Remove(const Unit& unit);
    // Every unit, in order, leaves the side at once.
    [[nodiscard]] List TakeAll();
    // A member's Workload or readiness changed (the unit tells its own side).
    void Refresh(const Unit& unit) const;

private:
    List _list;
    [[nodiscard]] static std::uint64_t TagOf(const Unit& unit);

    // By grid id; a free id has no unit.
    std::vector<Member> _members;
    std::vector<std::uint32_t> _freeIds;
    std::uint64_t _nextOrder = 0;
    std::size_t _silentMembers = 0;
    // Its tags are the members' reports, a copy of their own state that Refresh keeps current.
    mutable engine::TransformGrid _grid;
    // Lowered by members' reports, raised back only when the side empties.
    mutable std::int32_t _workloadFloor = 0;
};

}  // namespace Vesk
