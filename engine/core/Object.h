#pragma once
// Base of everything that lives in a scene (objects and components): an instance id and the handle
// that Ref<T> observes. The handle goes dead when the object is deleted.

#include <cstdint>
#include <memory>

namespace engine {

struct ObjectHandle {
    bool alive = true;
};

class Object {
public:
    Object();
    virtual ~Object();
    // A copy is a new object with its own identity.
    Object(const Object&);
    Object& operator=(const Object&) = delete;

    [[nodiscard]] std::uint64_t InstanceId() const { return _instanceId; }
    [[nodiscard]] const std::shared_ptr<ObjectHandle>& Handle() const { return _handle; }

private:
    std::uint64_t _instanceId;
    std::shared_ptr<ObjectHandle> _handle;
};

}  // namespace engine
