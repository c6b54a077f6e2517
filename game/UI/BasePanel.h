#pragma once
// The base of every screen: a panel identified by a UIPanels value, with a required dynamic
// canvas (its animated layer) and an optional static one. Show and Hide are fire-and-forget
// routines that let the panel animate in OnShow and out in OnHide:
//   Show: nothing when shown; else the panel's object and the dynamic canvas on, await OnShow,
//         the static canvas on, then the callback.
//   Hide: nothing when hidden; else await OnHide, then the panel's object and both canvases off.
// A show overtaken by a hide (or a hide by a show) leaves its remaining steps undone; an error
// inside OnShow or OnHide is logged naming the panel and ends that routine where it is. Routines
// end with the panel's object.

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/UI/UIPanels.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

namespace Vesk {
class GlobalGameEventBus;
}

namespace Vesk::Brimholds::UI {

class BasePanel : public engine::Component {
public:
    static constexpr float kDefaultDistance = 60.0f;

    BasePanel() = default;
    BasePanel(const BasePanel&) = delete;

    // Scene data: the dynamic canvas is required, the static one may be null.
    void SetCanvases(engine::Ref<engine::Canvas> dynamicCanvas,
                     engine::Ref<engine::Canvas> staticCanvas = nullptr);
    void SetDistance(float distance) { _distance = distance; }
    // The run's bus; every panel dispatches and subscribes through it.
    void InjectEventBus(std::shared_ptr<GlobalGameEventBus> eventBus);

    // Queries.
    [[nodiscard]] virtual UIPanels PanelType() const = 0;
    // True from the start of Show to the start of Hide; at first, whether the object was active.
    [[nodiscard]] bool IsShown() const { return _isShown; }
    // The dynamic canvas's rectangle, taken at creation; null before.
    [[nodiscard]] engine::RectTransform* DynamicRect() const { return _dynamicRect.Get(); }
    [[nodiscard]] engine::Canvas* DynamicCanvas() const { return _dynamic.Get(); }
    [[nodiscard]] engine::Canvas* StaticCanvas() const { return _static.Get(); }
    [[nodiscard]] float Distance() const { return _distance; }

    // Commands.
    void Show(std::function<void()> callback = {});
    void Hide();
    // Both canvases in front of the main camera at the panel's distance.
    void SetCamera();

protected:
    // The creation hook: overrides call it first.
    void Awake() override;
    // The entrance and the exit; the base ones end at once.
    virtual engine::Task<> OnShow();
    virtual engine::Task<> OnHide();

    // Null until injected.
    [[nodiscard]] GlobalGameEventBus* EventBus() const { return _eventBus.get(); }
    [[nodiscard]] const std::shared_ptr<GlobalGameEventBus>& EventBusShared() const {
        return _eventBus;
    }

private:
    engine::Task<> ShowRoutine(std::function<void()> callback, std::uint64_t transition);
    engine::Task<> HideRoutine(std::uint64_t transition);
    void SetCanvasActive(const engine::Ref<engine::Canvas>& canvas, bool active) const;

    std::shared_ptr<GlobalGameEventBus> _eventBus;
    engine::Ref<engine::Canvas> _static;
    engine::Ref<engine::Canvas> _dynamic;
    float _distance = kDefaultDistance;
    bool _isShown = false;
    engine::Ref<engine::RectTransform> _dynamicRect;
    // Counts shows and hides, so a routine can tell it was overtaken.
    std::uint64_t _transition = 0;
};

}  // namespace Vesk::Brimholds::UI
