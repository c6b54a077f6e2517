/*
 * Applies a constant force to its Rigidbody on each fixed update, using a vector cached by Awake
 * and refreshed by both setters; without a body it does nothing.
 */
#include "game/Utils/RigidbodyGravity.h"

#include "engine/core/Log.h"

namespace Vesk::Utility {

void RigidbodyGravity::Awake() {
    _rb = GetComponent<engine::Rigidbody>();
    if (!_rb) {
        engine::Log::Error("RigidbodyGravity on '{}' needs a Rigidbody on the same object", Name());
    }
    CacheValue();
}

void RigidbodyGravity::FixedUpdate() {
    if (engine::Rigidbody* body = _rb.Get()) {
        body->AddForce(_cachedValue, engine::ForceMode::Force);
    }
}

void RigidbodyGravity::SetGravity(float gravity) {
    _gravity = gravity;
    CacheValue();
}

void RigidbodyGravity::SetDirection(engine::Vec3 direction) {
    _direction = direction;
    CacheValue();
}

// Only the heading of the direction counts: (0, -2, 0) with gravity 10 gives (0, -10, 0).
void RigidbodyGravity::CacheValue() {
    // Normalized() gives zero for directions at most 0.00001 long.
    _cachedValue = _direction.Normalized() * _gravity;
}

}  // namespace Vesk::Utility
