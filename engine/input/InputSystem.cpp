#include "engine/input/InputSystem.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace engine {

InputSystem& InputSystem::Of(Runtime& runtime) {
    InputSystem& system = runtime.Local<InputSystem>();
    if (!system._attached) {
        system._attached = true;
        // Both live as long as the runtime.
        runtime.FrameStarted().AddListener(ListenerKey(&system, 0), [&runtime, &system] {
            system.Update(runtime.Input(), runtime.GetTime().RealtimeSinceStartup());
        });
    }
    return system;
}

std::size_t InputSystem::TrackedCount() const {
    return static_cast<std::size_t>(
        std::ranges::count_if(_assets, [](const auto& asset) { return !asset.expired(); }));
}

void InputSystem::Track(const std::shared_ptr<InputActionAsset>& asset) {
    const bool tracked =
        std::ranges::any_of(_assets, [&asset](const auto& entry) { return entry.lock() == asset; });
    if (asset && !tracked) {
        _assets.push_back(asset);
    }
}

void InputSystem::Untrack(const InputActionAsset& asset) {
    std::erase_if(_assets, [&asset](const auto& entry) {
        const std::shared_ptr<InputActionAsset> held = entry.lock();
        return !held || held.get() == &asset;
    });
}

void InputSystem::Update(const InputEvents& events, double time) {
    std::erase_if(_assets, [](const auto& entry) { return entry.expired(); });
    // Held for the update, so a listener that drops an asset does not pull it from under us.
    std::vector<std::shared_ptr<InputActionAsset>> assets;
    for (const auto& entry : _assets) {
        assets.push_back(entry.lock());
    }
    _devices.BeginFrame();
    for (const auto& asset : assets) {
        asset->BeginFrame(_devices, time);
    }
    const auto evaluate = [&] {
        for (const auto& asset : assets) {
            asset->Evaluate(_devices, time);
        }
    };
    for (const PointerEvent& event : events.Pointers()) {
        _devices.Apply(event);
        evaluate();
    }
    for (const KeyEvent& event : events.Keys()) {
        _devices.Apply(event);
        evaluate();
    }
    // Once more with no event: time-driven interactions, and the delta back to zero.
    evaluate();
}

}  // namespace engine
