#pragma once
// A bounded map that forgets the least recently used entry when a new one would pass its
// capacity. Looking an entry up counts as a use. Values are owned (textures, fonts).

#include <cstddef>
#include <list>
#include <map>
#include <utility>

namespace engine {

template <class Key, class Value>
class LruCache {
public:
    // At least one entry.
    explicit LruCache(std::size_t capacity) : _capacity(capacity > 0 ? capacity : 1) {}

    [[nodiscard]] std::size_t Size() const { return _entries.size(); }
    [[nodiscard]] std::size_t Capacity() const { return _capacity; }

    // The entry for the key, now the most recently used, or null.
    Value* Find(const Key& key) {
        const auto found = _index.find(key);
        if (found == _index.end()) {
            return nullptr;
        }
        _entries.splice(_entries.begin(), _entries, found->second);
        return &found->second->second;
    }

    // Stores (or replaces) the entry, evicting the least recently used beyond the capacity.
    Value& Insert(const Key& key, Value value) {
        if (Value* existing = Find(key)) {
            *existing = std::move(value);
            return *existing;
        }
        _entries.emplace_front(key, std::move(value));
        _index.emplace(key, _entries.begin());
        while (_entries.size() > _capacity) {
            _index.erase(_entries.back().first);
            _entries.pop_back();
        }
        return _entries.front().second;
    }

    void Clear() {
        _index.clear();
        _entries.clear();
    }

private:
    using Entry = std::pair<Key, Value>;

    std::size_t _capacity;
    // Most recently used first.
    std::list<Entry> _entries;
    std::map<Key, typename std::list<Entry>::iterator> _index;
};

}  // namespace engine
