/*
 * Colours a group of renderers at once, then starts a detached task that paints the default colour
 * after the delay. Blink does this for each of the two groups separately, so an empty group
 * doesn't hold back the other. A flash leaves the record itself unchanged, as the waiting task
 * works on its own copies.
 */
#include "game/Vfx/DamageViewer.h"

#include <cmath>
#include <utility>

#include "engine/async/Delay.h"
#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace Vesk {

namespace {

using RendererList = std::vector<engine::Ref<engine::Renderer>>;

// Refs are resolved at the moment of painting, since a renderer may have been destroyed or
// switched off during the wait.
void Paint(const RendererList& renderers, const std::string& property, engine::Colour colour) {
    for (const engine::Ref<engine::Renderer>& ref : renderers) {
        engine::Renderer* renderer = ref.Get();
        if (renderer != nullptr && renderer->GetGameObject().ActiveInHierarchy()) {
            renderer->SetColourOverride(property, colour);
        }
    }
}

// Takes everything by value: the viewer may be gone when the wait ends.
engine::Task<> RestoreAfter(engine::Scheduler& scheduler, double milliseconds,
                            RendererList renderers, std::string property, engine::Colour colour) {
    co_await engine::DelayMs(scheduler, milliseconds, engine::Clock::Scaled);
    Paint(renderers, property, colour);
}

}  // namespace

DamageViewer::DamageViewer(RendererList meshRenderers, RendererList skinnedMeshRenderers,
                           std::string shaderColorName, engine::Colour targetColor,
                           engine::Colour defaultColor, float delayBack)
    : _meshRenderers(std::move(meshRenderers)),
      _skinnedMeshRenderers(std::move(skinnedMeshRenderers)),
      _shaderColorName(std::move(shaderColorName)),
      _targetColor(targetColor),
      _defaultColor(defaultColor),
      _delayBack(delayBack) {}

void DamageViewer::Blink() const {
    Flash(_meshRenderers);
    Flash(_skinnedMeshRenderers);
}

// Rewrites both lists in place; a copied record would otherwise go on flashing the renderers of
// the object it was copied from.
void DamageViewer::Remap(const engine::CloneMap& map) {
    for (engine::Ref<engine::Renderer>& renderer : _meshRenderers) {
        renderer = map.Remap(renderer);
    }
    for (engine::Ref<engine::Renderer>& renderer : _skinnedMeshRenderers) {
        renderer = map.Remap(renderer);
    }
}

// The record is no component, so it borrows the scheduler from the first live renderer; with none
// alive, nothing is painted and no task starts.
void DamageViewer::Flash(const RendererList& renderers) const {
    engine::Runtime* runtime = nullptr;
    for (const engine::Ref<engine::Renderer>& renderer : renderers) {
        if (renderer) {
            runtime = &renderer->GetRuntime();
            break;
        }
    }
    if (runtime == nullptr) {
        return;
    }
    Paint(renderers, _shaderColorName, _targetColor);
    // Cuts to whole milliseconds: the default 0.075f gives about 75.000003, which becomes 75.
    const double milliseconds = std::trunc(static_cast<double>(_delayBack) * 1000.0);
    RestoreAfter(runtime->Tasks(), milliseconds, renderers, _shaderColorName, _defaultColor)
        .Forget();
}

}  // namespace Vesk
