#include "engine/nav/NavWorld.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/nav/NavAgent.h"

namespace engine {

namespace {

// How much of an overlap this agent takes on, given both priorities (lower number = more
// important). The more important one still gives a little, so no agent is wedged for good
// between two that never yield.
float Share(int ownPriority, int otherPriority) {
    constexpr float kYieldingShare = 0.8f;
    if (ownPriority == otherPriority) {
        return 0.5f;
    }
    return ownPriority > otherPriority ? kYieldingShare : 1.0f - kYieldingShare;
}

// Agents standing on the same point still need a way apart: a direction fixed by the pair's
// registration numbers, opposite for each of the two.
Vec2 ApartDirection(std::uint64_t ownId, std::uint64_t otherId) {
    const std::uint64_t low = std::min(ownId, otherId);
    const std::uint64_t high = std::max(ownId, otherId);
    const std::uint64_t mixed = (low * 0x9E3779B97F4A7C15ull) ^ (high + 0x632BE59BD9B4E019ull);
    const float angle = static_cast<float>(mixed % 3600u) * (3.14159265f / 1800.0f);
    const Vec2 direction{std::cos(angle), std::sin(angle)};
    return ownId < otherId ? direction : -direction;
}

}  // namespace

bool NavWorld::IsOnSurface(Vec3 position) const {
    return !_surface || _surface->Contains(position);
}

Vec3 NavWorld::ClampToSurface(Vec3 position) const {
    return _surface ? _surface->Clamp(position) : position;
}

void NavWorld::Register(NavAgent& agent) {
    agent._registration = ++_registrations;
    _agents.emplace_back(agent);
}

void NavWorld::Unregister(NavAgent& agent) {
    std::erase_if(_agents, [&](const Ref<NavAgent>& ref) { return ref.RawPointer() == &agent; });
}

Vec3 NavWorld::Separation(const NavAgent& agent, long frame) {
    if (frame != _snapshotFrame) {
        TakeSnapshot(frame);
    }
    if (agent._snapshotFrame != frame || agent._snapshotSlot >= _entries.size() ||
        _entries[agent._snapshotSlot].agent != &agent) {
        return {};
    }
    const std::size_t slot = agent._snapshotSlot;
    const Entry& self = _entries[slot];
    Vec2 push{};
    const auto pushedBy = [&](const Entry& other) {
        const Vec2 apart{self.x - other.x, self.z - other.z};
        const float reach = self.radius + other.radius;
        const float squared = apart.SqrMagnitude();
        if (squared >= reach * reach) {
            return;
        }
        const float distance = std::sqrt(squared);
        const Vec2 direction = distance > 1e-5f
                                   ? apart / distance
                                   : ApartDirection(self.registration, other.registration);
        push += direction * ((reach - distance) * Share(self.priority, other.priority));
    };
    for (std::int32_t dz = -1; dz <= 1; ++dz) {
        const std::int32_t cellZ = self.cellZ + dz;
        if (_tableWidth > 0) {
            // The three cells of the row lie side by side in the table.
            const std::size_t first = TableSlot(self.cellX - 1, cellZ);
            for (std::uint32_t i = _slotStart[first]; i < _slotStart[first + 3]; ++i) {
                if (i != slot) {
                    pushedBy(_entries[i]);
                }
            }
            continue;
        }
        for (std::int32_t dx = -1; dx <= 1; ++dx) {
            const std::int32_t cellX = self.cellX + dx;
            const std::size_t bucket = TableSlot(cellX, cellZ);
            for (std::uint32_t i = _slotStart[bucket]; i < _slotStart[bucket + 1]; ++i) {
                const Entry& other = _entries[i];
                // Buckets may hold other cells too; skip them so no agent counts twice.
                if (i != slot && other.cellX == cellX && other.cellZ == cellZ) {
                    pushedBy(other);
                }
            }
        }
    }
    return {push.x, 0.0f, push.y};
}

void NavWorld::TakeSnapshot(long frame) {
    _snapshotFrame = frame;
    std::erase_if(_agents, [](const Ref<NavAgent>& ref) { return !ref.IsAlive(); });

    _unsorted.clear();
    float largestRadius = 0.0f;
    for (const Ref<NavAgent>& ref : _agents) {
        NavAgent* agent = ref.Get();
        if (!agent->AvoidsOthers()) {
            continue;
        }
        const Vec3 position = agent->GetTransform().Position();
        const float radius = std::max(agent->radius, 0.0f);
        largestRadius = std::max(largestRadius, radius);
        _unsorted.push_back({position.x, position.z, radius, agent->avoidancePriority,
                             agent->_registration, 0, 0, agent});
    }
    // Two overlapping agents are less than two of the largest radii apart: neighbouring cells.
    _cellSize = largestRadius > 0.0f ? 2.0f * largestRadius : 1.0f;
    for (Entry& entry : _unsorted) {
        entry.cellX = Cell(entry.x);
        entry.cellZ = Cell(entry.z);
    }

    // A crowd gets a table of its cells (with a margin of one all round, so a neighbourhood
    // never leaves it); agents spread far apart get hash buckets, at least twice as many as
    // agents to keep them short. Either way a counting sort keeps each cell's agents in the
    // order of the list, so every agent is pushed in the same order.
    _tableWidth = 0;
    std::size_t slots = std::bit_ceil(std::max<std::size_t>(16, 2 * _unsorted.size()));
    _bucketMask = slots - 1;
    if (!_unsorted.empty()) {
        const auto [left, right] = std::ranges::minmax(_unsorted, {}, &Entry::cellX);
        const auto [bottom, top] = std::ranges::minmax(_unsorted, {}, &Entry::cellZ);
        const auto width = static_cast<std::uint64_t>(std::int64_t{right.cellX} - left.cellX) + 3;
        const auto height = static_cast<std::uint64_t>(std::int64_t{top.cellZ} - bottom.cellZ) + 3;
        if (width * height <= kTableCellsPerAgent * _unsorted.size()) {
            _tableWidth = static_cast<std::int64_t>(width);
            _tableMinX = std::int64_t{left.cellX} - 1;
            _tableMinZ = std::int64_t{bottom.cellZ} - 1;
            slots = static_cast<std::size_t>(width * height);
        }
    }
    _slotStart.assign(slots + 1, 0);
    for (const Entry& entry : _unsorted) {
        ++_slotStart[TableSlot(entry.cellX, entry.cellZ) + 1];
    }
    for (std::size_t b = 0; b < slots; ++b) {
        _slotStart[b + 1] += _slotStart[b];
    }
    _entries.resize(_unsorted.size());
    std::vector<std::uint32_t>& next = _slotFill;
    next.assign(_slotStart.begin(), _slotStart.end() - 1);
    for (const Entry& entry : _unsorted) {
        const std::uint32_t slot = next[TableSlot(entry.cellX, entry.cellZ)]++;
        _entries[slot] = entry;
        entry.agent->_snapshotFrame = frame;
        entry.agent->_snapshotSlot = slot;
    }
}

std::size_t NavWorld::TableSlot(std::int32_t cellX, std::int32_t cellZ) const {
    if (_tableWidth > 0) {
        return static_cast<std::size_t>((cellZ - _tableMinZ) * _tableWidth + (cellX - _tableMinX));
    }
    const auto x = static_cast<std::uint32_t>(cellX) * 73856093u;
    const auto z = static_cast<std::uint32_t>(cellZ) * 19349663u;
    return static_cast<std::size_t>(x ^ z) & _bucketMask;
}

std::int32_t NavWorld::Cell(float coordinate) const {
    constexpr float kLimit = 1e9f;
    return static_cast<std::int32_t>(
        std::floor(std::clamp(coordinate / _cellSize, -kLimit, kLimit)));
}

}  // namespace engine
