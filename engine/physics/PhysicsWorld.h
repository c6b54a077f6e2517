#pragma once
// Physics settings of one runtime (runtime.Local<PhysicsWorld>()): gravity and the ground plane
// every rigid body lands on. Units: metres, seconds, kilograms.

#include "engine/math/Vector.h"

namespace engine {

struct PhysicsWorld {
    Vec3 gravity{0.0f, -9.81f, 0.0f};
    float groundHeight = 0.0f;
    // Share of the speed into the ground kept as the bounce.
    float restitution = 0.4f;
    // Coulomb friction of the ground: sliding slows by this times the push into the ground.
    float friction = 0.6f;
    // Landings slower than this do not bounce.
    float bounceThreshold = 1.0f;
    // Below these speeds (m/s, rad/s) a body on the ground counts as at rest.
    float sleepSpeed = 0.05f;
    float sleepAngularSpeed = 0.05f;
};

}  // namespace engine
