/*
 * Keeps a table of entries by id and, for each, a slot either in a hashed bucket or in the aside
 * list. Add hooks the transform and files it; later position writes arrive through
 * PositionChanged, which updates the slot in place or runs Unfile and then File. An entry and its
 * slot refer to each other, so code that moves one must update the other. Cell bounds and key
 * floors may be too wide or too low for a while, but they never leave out a filed transform.
 */
#include "engine/core/TransformGrid.h"

#include "engine/core/GameObject.h"

#include <bit>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace engine {

namespace {

constexpr std::size_t kFewestBuckets = 64;

}  // namespace

TransformGrid::TransformGrid(float cellSize) : _cellSize(cellSize) {
    // Written as a negated test so that NaN is refused as well.
    if (!(cellSize > 0.0f)) {
        throw std::invalid_argument("TransformGrid: the cell size must be above 0");
    }
}

TransformGrid::~TransformGrid() {
    Clear();
}

std::int32_t TransformGrid::CellOf(float coordinate) const {
    if (std::isnan(coordinate)) {
        return 0;
    }
    // Keeps cell numbers, and rings around them, well inside 32 bits.
    constexpr float kLimit = 1.0e9f;
    // Floor, not truncation: with cells of 10, coordinate -5 belongs to cell -1, while truncation
    // would put it in cell 0 together with 5.
    return static_cast<std::int32_t>(
        std::floor(std::clamp(coordinate / _cellSize, -kLimit, kLimit)));
}

bool TransformGrid::IsFiled(std::uint32_t id) const {
    return id < _entries.size() && _entries[id].place == Place::Cell;
}

std::optional<std::uint32_t> TransformGrid::IdOf(const Transform& transform) const {
    // A transform kept aside because another watcher follows it gets no id here, although it is
    // tracked.
    if (transform.Watcher() != this) {
        return std::nullopt;
    }
    return transform.WatcherToken();
}

std::int32_t TransformGrid::KeyFloor(std::int64_t cellX, std::int64_t cellZ) const {
    // Before the first Add there are no buckets, and Bucket needs at least one to make a valid
    // index.
    if (_keyBounds.empty()) {
        return kHighestKey;
    }
    const std::uint32_t index =
        Bucket(static_cast<std::int32_t>(cellX), static_cast<std::int32_t>(cellZ));
    KeyBound& bound = _keyBounds[index];
    // The floor covers every cell hashed to this bucket, so it can be lower than the asked cell's
    // own keys but not higher.
    if (bound.stale) {
        bound = {};
        for (const Filed& filed : _buckets[index]) {
            bound.floor = std::min(bound.floor, filed.key);
        }
    }
    return bound.floor;
}

void TransformGrid::Add(std::uint32_t id, Transform& transform) {
    if (id >= _entries.size()) {
        _entries.resize(static_cast<std::size_t>(id) + 1);
    }
    // Releases the old hook first, so adding the same transform again finds its watcher null and
    // can hook it anew.
    Remove(id);
    Entry& entry = _entries[id];
    entry.transform = Ref<Transform>(&transform, transform.GetGameObject().Handle());
    entry.hooked = transform.Watcher() == nullptr;
    if (entry.hooked) {
        transform.SetWatcher(this, id);
    }
    ++_count;
    // Must come before File, which needs buckets to exist. The first Add makes 64; the 33rd finds
    // 64 < 66 and grows to bit_ceil(4 * 33) = 256.
    if (_buckets.size() < 2 * _count) {
        GrowBuckets();
    }
    File(id, transform);
}

void TransformGrid::Remove(std::uint32_t id) {
    if (id >= _entries.size() || _entries[id].place == Place::Free) {
        return;
    }
    Entry& entry = _entries[id];
    Unfile(id);
    // Only a hook this grid set is taken off; another watcher's stays in place.
    if (Transform* transform = entry.transform.Get(); transform != nullptr && entry.hooked) {
        transform->SetWatcher(nullptr);
    }
    entry = Entry{};
    --_count;
}

void TransformGrid::SetTag(std::uint32_t id, std::uint64_t tag, std::int32_t key) {
    if (id >= _entries.size() || _entries[id].place == Place::Free) {
        return;
    }
    Entry& entry = _entries[id];
    const std::int32_t previous = std::exchange(entry.key, key);
    entry.tag = tag;
    if (entry.place == Place::Cell) {
        Filed& filed = _buckets[entry.bucket][entry.slot];
        filed.tag = tag;
        filed.key = key;
        KeyBound& bound = _keyBounds[entry.bucket];
        // With keys 3 and 7 the floor is 3. Changing 7 to 1 lowers it at once, changing 3 to 5
        // only marks it stale, and changing 7 to 9 leaves it alone.
        if (key < bound.floor) {
            bound.floor = key;
        } else if (key > previous && previous == bound.floor) {
            bound.stale = true;
        }
    }
}

void TransformGrid::Clear() {
    for (std::uint32_t id = 0; id < _entries.size(); ++id) {
        Remove(id);
    }
    Refit();
}

void TransformGrid::PositionChanged(Transform& transform, std::uint32_t token) {
    if (token >= _entries.size() || _entries[token].place == Place::Free) {
        return;
    }
    const Entry& entry = _entries[token];
    // The parent test matters because this call also follows a change of parent: a filed transform
    // that gained one must go on to File, which puts it aside.
    if (entry.place == Place::Cell && transform.Parent() == nullptr) {
        Filed& filed = _buckets[entry.bucket][entry.slot];
        const Vec3 position = transform.LocalPosition();
        if (CellOf(position.x) == filed.cellX && CellOf(position.z) == filed.cellZ) {
            filed.position = position;
            return;
        }
    }
    Unfile(token);
    File(token, transform);
}

void TransformGrid::TransformGone(std::uint32_t token) {
    if (token >= _entries.size() || _entries[token].place == Place::Free) {
        return;
    }
    // The transform is on its way out, so its watcher is not reset; only the grid's own records
    // are dropped.
    Unfile(token);
    _entries[token] = Entry{};
    --_count;
}

void TransformGrid::File(std::uint32_t id, const Transform& transform) {
    Entry& entry = _entries[id];
    if (!entry.hooked || transform.Parent() != nullptr) {
        entry.place = Place::Aside;
        entry.slot = static_cast<std::uint32_t>(_aside.size());
        _aside.push_back(id);
        return;
    }
    // Without a parent the local position is the world position. The tag and key come from the
    // entry, which keeps them while the transform changes cells.
    Filed filed{transform.LocalPosition(), 0, 0, id, entry.tag, entry.key};
    filed.cellX = CellOf(filed.position.x);
    filed.cellZ = CellOf(filed.position.z);
    entry.place = Place::Cell;
    entry.bucket = Bucket(filed.cellX, filed.cellZ);
    KeyBound& bound = _keyBounds[entry.bucket];
    bound.floor = std::min(bound.floor, filed.key);
    std::vector<Filed>& bucket = _buckets[entry.bucket];
    entry.slot = static_cast<std::uint32_t>(bucket.size());
    bucket.push_back(filed);
    Widen(filed.cellX, filed.cellZ);
}

void TransformGrid::Unfile(std::uint32_t id) {
    Entry& entry = _entries[id];
    if (entry.place == Place::Cell) {
        // The last of the bucket takes the freed slot.
        std::vector<Filed>& bucket = _buckets[entry.bucket];
        KeyBound& bound = _keyBounds[entry.bucket];
        if (bucket[entry.slot].key == bound.floor) {
            bound.stale = true;
        }
        // When the entry is itself the last one, it is copied onto itself and then popped, so that
        // case needs no branch.
        const Filed last = bucket.back();
        bucket[entry.slot] = last;
        _entries[last.id].slot = entry.slot;
        bucket.pop_back();
        entry.place = Place::Free;
        // With 10 tracked transforms, the 11th departure from a cell since the last fit triggers a
        // new one. Leaving the aside list does not count.
        if (++_movesSinceFit > _count) {
            Refit();
        }
    } else if (entry.place == Place::Aside) {
        const std::uint32_t last = _aside.back();
        _aside[entry.slot] = last;
        _entries[last].slot = entry.slot;
        _aside.pop_back();
    }
    entry.place = Place::Free;
}

void TransformGrid::GrowBuckets() {
    std::vector<std::vector<Filed>> old = std::exchange(_buckets, {});
    // A new bucket count changes the mask in Bucket, so each filed transform is hashed again and
    // its entry gets a new bucket and slot. Aside entries are untouched.
    _buckets.resize(std::bit_ceil(std::max(kFewestBuckets, 4 * _count)));
    _keyBounds.assign(_buckets.size(), KeyBound{});
    for (const std::vector<Filed>& bucket : old) {
        for (const Filed& filed : bucket) {
            Entry& entry = _entries[filed.id];
            entry.bucket = Bucket(filed.cellX, filed.cellZ);
            KeyBound& bound = _keyBounds[entry.bucket];
            bound.floor = std::min(bound.floor, filed.key);
            entry.slot = static_cast<std::uint32_t>(_buckets[entry.bucket].size());
            _buckets[entry.bucket].push_back(filed);
        }
    }
}

void TransformGrid::Widen(std::int32_t cellX, std::int32_t cellZ) {
    // The empty state, minimum 1 and maximum 0, must be replaced by the first cell; widening from
    // it would wrongly take in cells 0 and 1.
    if (_minX > _maxX) {
        _minX = _maxX = cellX;
        _minZ = _maxZ = cellZ;
        return;
    }
    _minX = std::min<std::int64_t>(_minX, cellX);
    _maxX = std::max<std::int64_t>(_maxX, cellX);
    _minZ = std::min<std::int64_t>(_minZ, cellZ);
    _maxZ = std::max<std::int64_t>(_maxZ, cellZ);
}

void TransformGrid::Refit() {
    _movesSinceFit = 0;
    _minX = _minZ = 1;
    _maxX = _maxZ = 0;
    for (const std::vector<Filed>& bucket : _buckets) {
        for (const Filed& filed : bucket) {
            Widen(filed.cellX, filed.cellZ);
        }
    }
}

std::uint32_t TransformGrid::Bucket(std::int32_t cellX, std::int32_t cellZ) const {
    // Unsigned arithmetic lets the products wrap without undefined behaviour, and the mask works
    // because the bucket count is a power of two. With 64 buckets, cell (1, 0) lands in 73856093 &
    // 63 = 29.
    const auto x = static_cast<std::uint32_t>(cellX) * 73856093u;
    const auto z = static_cast<std::uint32_t>(cellZ) * 19349663u;
    return (x ^ z) & static_cast<std::uint32_t>(_buckets.size() - 1);
}

}  // namespace engine
