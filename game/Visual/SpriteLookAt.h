#pragma once
// Leans a sprite toward the battle camera and sorts it by depth: nearer objects (smaller world
// z) draw on top. Applied when enabled and, when it runs at run time, after every frame's
// updates. In SortingGroup mode the order goes to every renderer in the object's tree.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

#include <cstdint>

namespace Vesk {

class SpriteLookAt : public engine::Component {
public:
    enum class Mode : std::int32_t { SortingGroup = 0, SpriteRenderer = 1 };

    SpriteLookAt() = default;
    SpriteLookAt(bool isFlip, float angleAxisX, bool isRuntime, Mode mode,
                 engine::Ref<engine::SpriteRenderer> spriteRenderer);

    // The sorting order of an object at world depth z: 0 at z 40 or more, 20 at -40 or less.
    [[nodiscard]] static int OrderForDepth(float z);

protected:
    void OnEnable() override;
    void LateUpdate() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void Apply();

    bool _isFlip = false;
    float _angleAxisX = 35.0f;
    bool _isRuntime = true;
    Mode _mode = Mode::SortingGroup;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
};

}  // namespace Vesk
