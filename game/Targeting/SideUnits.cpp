/*
 * Keeps a side's units in two matching forms: a list in joining order, and member slots whose
 * index is also the unit's grid id. Add and Remove change both together, and freed ids are reused.
 * Refresh copies a reporting unit's state into its grid tag and lowers the shared workload floor.
 */
#include "game/Targeting/SideUnits.h"

#include "game/Unit/Unit.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Vesk {

SideUnits::SideUnits() : _grid(kCellSize) {}

namespace {

constexpr std::uint64_t kReportsBit = 1;
constexpr std::uint64_t kReadyBit = 2;

}  // namespace

SideUnits::Report SideUnits::ReportOf(std::uint64_t tag) {
    return {(tag & kReportsBit) != 0, (tag & kReadyBit) != 0,
            static_cast<std::int32_t>(static_cast<std::uint32_t>(tag >> 32))};
}

std::uint64_t SideUnits::TagOf(const Unit& unit) {
    // Flags sit in the low bits and Workload in the high 32: a ready unit with Workload 5 gives
    // 0x500000003, which ReportOf splits again.
    return kReportsBit | (unit.IsReady() ? kReadyBit : 0) |
           (static_cast<std::uint64_t>(static_cast<std::uint32_t>(unit.Workload())) << 32);
}

std::int32_t SideUnits::WorkloadFloor() const {
    // A silent member's Workload can drop without a Refresh, so no stored floor would hold for it.
    return _silentMembers > 0 ? std::numeric_limits<std::int32_t>::min() : _workloadFloor;
}

void SideUnits::Add(Unit& unit) {
    std::uint32_t id = static_cast<std::uint32_t>(_members.size());
    if (_freeIds.empty()) {
        _members.emplace_back();
    } else {
        id = _freeIds.back();
        _freeIds.pop_back();
    }
    _list.emplace_back(unit);
    _grid.Add(id, unit.GetTransform());
    // Only a unit of this side reports here, and only through the grid's hook on it.
    const bool reports = unit.ReportsTo(*this) && _grid.IdOf(unit.GetTransform()) == id;
    // The slot must be filled before Refresh, which writes a tag only if the slot already holds
    // this unit and reports.
    _members[id] = {engine::Ref<Unit>(&unit), _nextOrder++, reports};
    _silentMembers += reports ? 0 : 1;
    Refresh(unit);
}

bool SideUnits::Remove(const Unit& unit) {
    const auto listed = std::ranges::find_if(_list, [&unit](const engine::Ref<Unit>& entry) {
        return entry.RawHandle() == unit.Handle();
    });
    if (listed == _list.end()) {
        return false;
    }
    _list.erase(listed);
    const auto member = std::ranges::find_if(
        _members, [&unit](const Member& entry) { return entry.unit.RawHandle() == unit.Handle(); });
    const auto id = static_cast<std::uint32_t>(member - _members.begin());
    _grid.Remove(id);
    // Read before the slot is cleared, as clearing resets reports to false.
    _silentMembers -= member->reports ? 0 : 1;
    *member = {};
    _freeIds.push_back(id);
    if (_list.empty()) {
        // While others remain the floor may stay too low, which is still a valid bound: after a
        // member at -2 leaves one at 0, it stays -2.
        _workloadFloor = 0;
    }
    return true;
}

SideUnits::List SideUnits::TakeAll() {
    _grid.Clear();
    _freeIds.clear();
    // Counting down leaves the lowest id at the back: three slots push 2, 1, 0, and the next Add
    // takes 0.
    for (std::uint32_t id = static_cast<std::uint32_t>(_members.size()); id > 0; --id) {
        _members[id - 1] = {};
        _freeIds.push_back(id - 1);
    }
    _silentMembers = 0;
    _workloadFloor = 0;
    return std::exchange(_list, {});
}

void SideUnits::Refresh(const Unit& unit) const {
    _workloadFloor = std::min(_workloadFloor, unit.Workload());
    const std::optional<std::uint32_t> id = _grid.IdOf(unit.GetTransform());
    // Tags nothing unless the id's slot holds this very unit.
    if (!id || *id >= _members.size() || _members[*id].unit.RawPointer() != &unit) {
        return;
    }
    if (_members[*id].reports) {
        // The grid key: the Workload of a ready member; a member not ready is never chosen.
        _grid.SetTag(*id, TagOf(unit),
                     unit.IsReady() ? unit.Workload() : engine::TransformGrid::kHighestKey);
    }
}

}  // namespace Vesk
