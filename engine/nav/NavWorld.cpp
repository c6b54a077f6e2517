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
    for (std::int32_t dz = -1; dz <= 1; ++dz) {
        for (std::int32_t dx = -1; dx <= 1; ++dx) {
            const std::int32_t cellX = self.cellX + dx;
            const std::int32_t cellZ = self.cellZ + dz;
            const std::size_t bucket = Bucket(cellX, cellZ);
            for (std::uint32_t i = _bucketStart[bucket]; i < _bucketStart[bucket + 1]; ++i) {
                const Entry& other = _entries[i];
                // Buckets may hold other cells too; skip them so no agent counts twice.
                if (i == slot || other.cellX != cellX || other.cellZ != cellZ) {
                    continue;
                }
                const float share = Share(self.priority, other.priority);
                const Vec2 apart{self.x - other.x, self.z - other.z};
                const float reach = self.radius + other.radius;
                const float squared = apart.SqrMagnitude();
                if (squared >= reach * reach) {
                    continue;
                }
                const float distance = std::sqrt(squared);
                const Vec2 direction = distance > 1e-5f
                                           ? apart / distance
                                           : ApartDirection(self.registration, other.registration);
                push += direction * ((reach - distance) * share);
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

    // Counting sort into buckets; at least twice as many buckets as agents keeps them short.
    const std::size_t buckets = std::bit_ceil(std::max<std::size_t>(16, 2 * _unsorted.size()));
    _bucketStart.assign(buckets + 1, 0);
    for (const Entry& entry : _unsorted) {
        ++_bucketStart[Bucket(entry.cellX, entry.cellZ) + 1];
    }
    for (std::size_t b = 0; b < buckets; ++b) {
        _bucketStart[b + 1] += _bucketStart[b];
    }
    _entries.resize(_unsorted.size());
    std::vector<std::uint32_t>& next = _bucketFill;
    next.assign(_bucketStart.begin(), _bucketStart.end() - 1);
    for (const Entry& entry : _unsorted) {
        const std::uint32_t slot = next[Bucket(entry.cellX, entry.cellZ)]++;
        _entries[slot] = entry;
        entry.agent->_snapshotFrame = frame;
        entry.agent->_snapshotSlot = slot;
    }
}

std::size_t NavWorld::Bucket(std::int32_t cellX, std::int32_t cellZ) const {
    const auto x = static_cast<std::uint32_t>(cellX) * 73856093u;
    const auto z = static_cast<std::uint32_t>(cellZ) * 19349663u;
    return static_cast<std::size_t>(x ^ z) & (_bucketStart.size() - 2);
}

std::int32_t NavWorld::Cell(float coordinate) const {
    constexpr float kLimit = 1e9f;
    return static_cast<std::int32_t>(
        std::floor(std::clamp(coordinate / _cellSize, -kLimit, kLimit)));
}

}  // namespace engine
