#pragma once
// Input of one runtime: the device state and the action assets it updates. Reach it with
// InputSystem::Of(runtime), which hooks it to the runtime's FrameStarted, so at the start of
// every frame, before the clocks and any FixedUpdate or Update, the frame's raw events are
// applied one by one and every tracked asset's enabled actions are updated after each.
// Assets are tracked weakly: one that is destroyed is simply no longer updated.

#include <memory>
#include <vector>

#include "engine/input/InputActionAsset.h"
#include "engine/input/InputDeviceState.h"
#include "engine/input/InputEvents.h"

namespace engine {

class Runtime;

class InputSystem {
public:
    [[nodiscard]] static InputSystem& Of(Runtime& runtime);

    [[nodiscard]] const InputDeviceState& Devices() const { return _devices; }
    [[nodiscard]] std::size_t TrackedCount() const;

    void Track(const std::shared_ptr<InputActionAsset>& asset);
    void Untrack(const InputActionAsset& asset);
    // One frame's input at the given real time (seconds since start-up).
    void Update(const InputEvents& events, double time);

private:
    bool _attached = false;
    InputDeviceState _devices;
    std::vector<std::weak_ptr<InputActionAsset>> _assets;
};

}  // namespace engine
