#pragma once
// A lightning bolt between a start object and an end object: after each frame's updates it fills
// the LineRenderer on its object with a jagged line, re-drawn `ChangesPerSecond` times a second
// of scaled time from seeded noise (repeatable). The ends stay on the objects; the middle jitters
// up to `Amplitude` world units. With either object missing the line is emptied.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace engine {

class GameObject;

class LineBolt : public Component {
public:
    LineBolt() = default;

    [[nodiscard]] GameObject* StartObject() const { return _start.Get(); }
    [[nodiscard]] GameObject* EndObject() const { return _end.Get(); }
    [[nodiscard]] int Segments() const { return _segments; }
    [[nodiscard]] float Amplitude() const { return _amplitude; }
    [[nodiscard]] float ChangesPerSecond() const { return _changesPerSecond; }

    void SetStartObject(GameObject* start) { _start = start; }
    void SetEndObject(GameObject* end) { _end = end; }
    // At least one segment.
    void SetSegments(int segments) { _segments = segments > 0 ? segments : 1; }
    void SetAmplitude(float amplitude) { _amplitude = amplitude; }
    void SetChangesPerSecond(float changes) { _changesPerSecond = changes; }
    void SetSeed(std::uint32_t seed) { _seed = seed; }

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnCloned(const CloneMap& map) override;

private:
    Ref<GameObject> _start;
    Ref<GameObject> _end;
    int _segments = 8;
    float _amplitude = 0.3f;
    float _changesPerSecond = 20.0f;
    std::uint32_t _seed = 1;
};

}  // namespace engine
