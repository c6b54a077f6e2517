/*
 * Takes ids from an atomic counter starting at 1 and marks the shared handle, which Refs may still
 * hold, dead on destruction.
 */
#include "engine/core/Object.h"

#include <atomic>

namespace engine {

namespace {
std::uint64_t NextInstanceId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}
}  // namespace

Object::Object() : _instanceId(NextInstanceId()), _handle(std::make_shared<ObjectHandle>()) {}

Object::Object(const Object&) : Object() {}

Object::~Object() {
    _handle->alive = false;
}

}  // namespace engine
