/*
 * Runs a panel's entrance and exit as asynchronous routines that may overlap. Show and Hide flip
 * the shown flag at once and take a new transition number; each routine compares its number with
 * the counter after its animation and stops if a later call has moved it on. Derived panels supply
 * the animations through OnShow and OnHide.
 */
#include "game/UI/BasePanel.h"

#include "engine/async/Cancellation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/Utils/GlobalGameEventBus.h"

#include <exception>
#include <utility>

namespace Vesk::Brimholds::UI {

void BasePanel::SetCanvases(engine::Ref<engine::Canvas> dynamicCanvas,
                            engine::Ref<engine::Canvas> staticCanvas) {
    _dynamic = std::move(dynamicCanvas);
    _static = std::move(staticCanvas);
}

void BasePanel::InjectEventBus(std::shared_ptr<GlobalGameEventBus> eventBus) {
    _eventBus = std::move(eventBus);
}

void BasePanel::Show(std::function<void()> callback) {
    // A Show on a panel already shown returns here, and its callback is not called.
    if (_isShown) {
        return;
    }
    _isShown = true;
    // If Show takes number 1 and Hide takes 2 during the entrance, the show routine resumes with 1
    // against 2 and leaves out the static canvas and the callback.
    ShowRoutine(std::move(callback), ++_transition).WithCancellation(LifetimeToken()).Forget();
}

void BasePanel::Hide() {
    if (!_isShown) {
        return;
    }
    _isShown = false;
    HideRoutine(++_transition).WithCancellation(LifetimeToken()).Forget();
}

void BasePanel::SetCamera() {
    for (const engine::Ref<engine::Canvas>* canvas : {&_dynamic, &_static}) {
        if (engine::Canvas* live = canvas->Get()) {
            live->SetRenderMode(engine::CanvasRenderMode::ScreenSpaceCamera);
            live->SetPlaneDistance(_distance);
        }
    }
}

void BasePanel::Awake() {
    // A panel left active in the scene counts as shown, so a Show before any Hide does nothing.
    _isShown = GetGameObject().ActiveSelf();
    if (engine::Canvas* canvas = _dynamic.Get()) {
        _dynamicRect = canvas->GetComponent<engine::RectTransform>();
    }
}

engine::Task<> BasePanel::OnShow() {
    co_return;
}

engine::Task<> BasePanel::OnHide() {
    co_return;
}

engine::Task<> BasePanel::ShowRoutine(std::function<void()> callback, std::uint64_t transition) {
    // The object and the dynamic canvas go on before the entrance so that it has something visible
    // to animate.
    GetGameObject().SetActive(true);
    SetCanvasActive(_dynamic, true);
    try {
        co_await OnShow();
    } catch (const engine::OperationCanceled&) {
        // Cancellation is passed on and not logged as a panel failure.
        throw;
    } catch (const std::exception& error) {
        engine::Log::Error("{}: showing the panel failed: {}", Name(), error.what());
        co_return;
    }
    if (transition != _transition) {
        co_return;
    }
    SetCanvasActive(_static, true);
    if (callback) {
        callback();
    }
}

engine::Task<> BasePanel::HideRoutine(std::uint64_t transition) {
    try {
        co_await OnHide();
    } catch (const engine::OperationCanceled&) {
        throw;
    } catch (const std::exception& error) {
        engine::Log::Error("{}: hiding the panel failed: {}", Name(), error.what());
        co_return;
    }
    // A Show made during the exit has already switched the object and the dynamic canvas back on;
    // going on from here would hide the panel it has just opened.
    if (transition != _transition) {
        co_return;
    }
    GetGameObject().SetActive(false);
    SetCanvasActive(_dynamic, false);
    SetCanvasActive(_static, false);
}

void BasePanel::SetCanvasActive(const engine::Ref<engine::Canvas>& canvas, bool active) const {
    // A null canvas is passed over, which is what makes the static one optional.
    if (engine::Canvas* live = canvas.Get()) {
        live->GetGameObject().SetActive(active);
    }
}

}  // namespace Vesk::Brimholds::UI
