#pragma once
// Maps the objects and components of a template tree to their clones, so a cloned component can
// re-point Refs that pointed inside the template to the matching part of the new tree.

#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class CloneMap {
public:
    void Add(const Object& source, Object& clone) { _map[&source] = &clone; }

    // The clone of what the Ref points at, or the Ref unchanged when it points outside the tree.
    template <class T>
    [[nodiscard]] Ref<T> Remap(const Ref<T>& ref) const {
        T* target = ref.Get();
        if (target == nullptr) {
            return ref;
        }
        const auto* object = dynamic_cast<const Object*>(target);
        const auto found = _map.find(object);
        if (found == _map.end()) {
            return ref;
        }
        auto* mapped = dynamic_cast<T*>(found->second);
        return mapped != nullptr ? Ref<T>(mapped, found->second->Handle()) : ref;
    }

private:
    std::unordered_map<const Object*, Object*> _map;
};

}  // namespace engine
