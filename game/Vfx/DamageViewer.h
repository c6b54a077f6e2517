#pragma once
// The hit flash of a model: sets a colour property on each of its renderers (per renderer, so
// shared looks stay untouched) and puts the default back after a short wait of scaled time.
// A value record held by units and tower views; flashes overlap, each restoring on its own.

#include <string>
#include <vector>

#include "engine/core/CloneMap.h"
#include "engine/core/Ref.h"
#include "engine/math/Colour.h"
#include "engine/render/Renderer.h"

namespace Vesk {

class DamageViewer {
public:
    static constexpr float kDefaultDelayBack = 0.075f;

    DamageViewer() = default;
    DamageViewer(std::vector<engine::Ref<engine::Renderer>> meshRenderers,
                 std::vector<engine::Ref<engine::Renderer>> skinnedMeshRenderers,
                 std::string shaderColorName, engine::Colour targetColor,
                 engine::Colour defaultColor, float delayBack = kDefaultDelayBack);

    [[nodiscard]] float DelayBack() const { return _delayBack; }

    // Flashes both renderer groups; renderers on inactive objects are left alone.
    void Blink() const;
    // The same flash (tower views call it on restart).
    void Reset() const { Blink(); }
    // Re-points the renderers into a cloned tree (call from the owner's OnCloned).
    void Remap(const engine::CloneMap& map);

private:
    using RendererList = std::vector<engine::Ref<engine::Renderer>>;

    void Flash(const RendererList& renderers) const;

    RendererList _meshRenderers;
    RendererList _skinnedMeshRenderers;
    std::string _shaderColorName{engine::Renderer::kColourProperty};
    engine::Colour _targetColor = engine::Colour::Red();
    engine::Colour _defaultColor = engine::Colour::White();
    float _delayBack = kDefaultDelayBack;
};

}  // namespace Vesk
