#pragma once
// Weak handle to a scene object or component (or an interface it implements). Reads as null once
// the object has been deleted by the end-of-frame sweep. Hold a Ref, never a raw pointer, across
// frames.

#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    // From an object that derives from engine::Object (directly or via T's implementer).
    template <class U>
    requires std::is_base_of_v<Object, U> && std::is_convertible_v<U*, T*> Ref(U* object) {
        if (object != nullptr) {
            _pointer = object;
            _handle = object->Handle();
        }
    }
    template <class U>
    requires std::is_base_of_v<Object, U> && std::is_convertible_v<U*, T*> Ref(U& object)
        : Ref(&object) {}
    // From a handle and a pointer already known to belong to it (interfaces of an object).
    Ref(T* pointer, std::shared_ptr<ObjectHandle> handle)
        : _pointer(pointer), _handle(std::move(handle)) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : _pointer(other.RawPointer()), _handle(other.RawHandle()) {}

    // The object, or null when it never was or has been deleted.
    [[nodiscard]] T* Get() const { return _handle && _handle->alive ? _pointer : nullptr; }
    [[nodiscard]] bool IsAlive() const { return Get() != nullptr; }
    explicit operator bool() const { return IsAlive(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    void Reset() {
        _pointer = nullptr;
        _handle.reset();
    }

    // Identity compares the referenced object, alive or not.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return _handle == other.RawHandle();
    }
    bool operator==(std::nullptr_t) const { return !IsAlive(); }

    // For conversions between Ref types; do not dereference the raw pointer without Get().
    [[nodiscard]] T* RawPointer() const { return _pointer; }
    [[nodiscard]] const std::shared_ptr<ObjectHandle>& RawHandle() const { return _handle; }

private:
    T* _pointer = nullptr;
    std::shared_ptr<ObjectHandle> _handle;
};

// A Ref to an interface implemented by an object, e.g. MakeRef<ITargetable>(unit).
template <class I, class U>
requires std::is_base_of_v<Object, U> Ref<I> MakeRef(U& object) {
    return Ref<I>(static_cast<I*>(&object), object.Handle());
}

// Cast a Ref to a derived or sibling type; null when the object is not a T.
template <class T, class U>
Ref<T> DynamicRefCast(const Ref<U>& ref) {
    if (U* pointer = ref.Get()) {
        if (T* cast = dynamic_cast<T*>(pointer)) {
            return Ref<T>(cast, ref.RawHandle());
        }
    }
    return {};
}

}  // namespace engine
