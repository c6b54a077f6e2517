/*
 * Turns device state into one action's value, press flags and phase callbacks. Each frame
 * BeginFrame clears the frame flags and settles a newly enabled action. Evaluate then reads the
 * strongest binding, stores the value and passes the change to RunValue or RunInteraction, or
 * raises performed directly for PassThrough. These callbacks go through Raise, which reports
 * whether the action is still enabled, because a listener may call Disable in the middle of a
 * step.
 */
#include "engine/input/InputAction.h"

#include <algorithm>
#include <stdexcept>

#include "engine/input/InputActionMap.h"

namespace engine {

InputAction::InputAction(InputActionMap& map, Settings settings)
    : _map(&map), _settings(std::move(settings)) {}

// Composites yield two axes. Otherwise the first control speaks for all, since the map refuses to
// mix one-axis and two-axis paths while loading. The expected control type counts only while there
// are no bindings.
bool InputAction::IsVectorValued() const {
    if (!_composites.empty()) {
        return true;
    }
    if (!_controls.empty()) {
        return _controls.front().path.IsVector();
    }
    return _settings.expectedControlType == "Vector2";
}

void InputAction::Enable() {
    if (_enabled) {
        return;
    }
    // The action is not live yet: _justEnabled makes Evaluate skip it until the next BeginFrame
    // has looked at what is already held.
    _enabled = true;
    _justEnabled = true;
    _phase = InputActionPhase::Waiting;
}

void InputAction::Disable() {
    if (!_enabled) {
        return;
    }
    // Taken before the reset below overwrites the phase. Listeners run last, so they see a
    // disabled action with a zero value, and the time they get is that of the last update.
    const bool inProgress =
        _phase == InputActionPhase::Started || _phase == InputActionPhase::Performed;
    _enabled = false;
    _justEnabled = false;
    _waitForRelease = false;
    _value = {};
    _pressed = false;
    _phase = InputActionPhase::Disabled;
    if (inProgress) {
        canceled.Invoke(CallbackContext(*this, InputActionPhase::Canceled, _lastUpdateTime));
    }
}

void InputAction::AddControl(InputBinding binding, InputControlPath path) {
    _controls.push_back({std::move(binding), std::move(path)});
}

void InputAction::AddComposite(InputBinding binding) {
    _composites.push_back({std::move(binding), {}});
}

void InputAction::AddCompositePart(CompositePart part, InputBinding binding,
                                   InputControlPath path) {
    if (_composites.empty()) {
        throw std::logic_error("action '" + Name() + "': a composite part needs a composite");
    }
    _composites.back().parts.emplace_back(part, Control{std::move(binding), std::move(path)});
}

Vec2 InputAction::ReadBindings(const InputDeviceState& state,
                               const InputBindingFilter& filter) const {
    // The strongest active binding drives the action.
    Vec2 strongest{};
    // Starting at zero with a strict comparison means a resting binding cannot win and a tie keeps
    // the earlier one, plain controls before composites.
    float strength = 0.0f;
    const auto consider = [&](Vec2 value) {
        if (value.Magnitude() > strength) {
            strongest = value;
            strength = value.Magnitude();
        }
    };
    for (const Control& control : _controls) {
        if (filter.Allows(control.binding)) {
            consider(state.Read(control.path));
        }
    }
    for (const Composite& composite : _composites) {
        consider(ReadComposite(composite, state, filter));
    }
    return strongest;
}

Vec2 InputAction::ReadComposite(const Composite& composite, const InputDeviceState& state,
                                const InputBindingFilter& filter) const {
    float up = 0.0f;
    float down = 0.0f;
    float left = 0.0f;
    float right = 0.0f;
    // Several keys may serve one direction; the largest value counts, so they do not add up. The
    // filter is asked about each part, not about the composite's own binding.
    for (const auto& [part, control] : composite.parts) {
        if (!filter.Allows(control.binding)) {
            continue;
        }
        const float value = state.Read(control.path).x;
        switch (part) {
            case CompositePart::Up:
                up = std::max(up, value);
                break;
            case CompositePart::Down:
                down = std::max(down, value);
                break;
            case CompositePart::Left:
                left = std::max(left, value);
                break;
            case CompositePart::Right:
                right = std::max(right, value);
                break;
        }
    }
    // Diagonals are normalised, so every direction is full length.
    const Vec2 vector{right - left, up - down};
    // Up and right at 1 give (1, 1) of length 1.41, scaled to about (0.71, 0.71). Opposite keys
    // cancel to 0, and a shorter vector such as (0.3, 0) keeps its length.
    return vector.Magnitude() > 1.0f ? vector.Normalized() : vector;
}

float InputAction::ReadFloat() const {
    if (IsVectorValued()) {
        throw std::logic_error("Cannot read a float from action '" + Name() +
                               "': its value is a Vector2");
    }
    return _value.x;
}

Vec2 InputAction::ReadVector() const {
    if (!IsVectorValued()) {
        throw std::logic_error("Cannot read a Vector2 from action '" + Name() +
                               "': its value is a float");
    }
    return _value;
}

void InputAction::BeginFrame(const InputDeviceState& state, double time,
                             const InputBindingFilter& filter) {
    // Cleared before the enabled check, so a disabled action does not keep flags from an earlier
    // frame.
    _pressedThisFrame = false;
    _releasedThisFrame = false;
    _performedThisFrame = false;
    if (!_enabled || !_justEnabled) {
        return;
    }
    _justEnabled = false;
    _lastUpdateTime = time;
    // PassThrough takes the current value silently, so only later changes perform.
    if (_settings.type == InputActionType::PassThrough) {
        _value = ReadBindings(state, filter);
    } else if (_settings.initialStateCheck) {
        Evaluate(state, time, filter);
    } else {
        // A non-zero reading, even one under the press point, must return to zero before input
        // counts.
        _waitForRelease = ReadBindings(state, filter) != Vec2{};
    }
}

void InputAction::Evaluate(const InputDeviceState& state, double time,
                           const InputBindingFilter& filter) {
    if (!_enabled || _justEnabled) {
        return;
    }
    _lastUpdateTime = time;
    Vec2 value = ReadBindings(state, filter);
    if (_waitForRelease) {
        _waitForRelease = value != Vec2{};
        value = {};
    }
    const Vec2 previous = _value;
    _value = value;
    const bool wasPressed = _pressed;
    _pressed = value.Magnitude() >= kPressPoint;
    const bool pressedNow = _pressed && !wasPressed;
    const bool releasedNow = !_pressed && wasPressed;
    // Evaluate may run several times in a frame, so the flags accumulate: a press and a release
    // within one frame set both.
    _pressedThisFrame = _pressedThisFrame || pressedNow;
    _releasedThisFrame = _releasedThisFrame || releasedNow;

    switch (_settings.type) {
        case InputActionType::PassThrough:
            if (value != previous) {
                Raise(InputActionPhase::Performed, time);
            }
            break;
        case InputActionType::Value:
            if (_settings.interaction.kind == InteractionKind::None) {
                RunValue(previous, value, time);
                break;
            }
            RunInteraction(pressedNow, releasedNow, time);
            break;
        case InputActionType::Button:
            RunInteraction(pressedNow, releasedNow, time);
            break;
    }
}

// A change from (0, 0) to (0.2, 0) already starts the action, as this path compares with zero and
// ignores the press point.
void InputAction::RunValue(Vec2 previous, Vec2 value, double time) {
    const bool wasActuated = previous != Vec2{};
    const bool isActuated = value != Vec2{};
    if (!wasActuated && isActuated) {
        // If a started listener disables the action, Disable has already raised canceled, and
        // performed must not follow.
        if (Raise(InputActionPhase::Started, time)) {
            Raise(InputActionPhase::Performed, time);
        }
    } else if (wasActuated && isActuated && value != previous) {
        Raise(InputActionPhase::Performed, time);
    } else if (wasActuated && !isActuated) {
        if (Raise(InputActionPhase::Canceled, time)) {
            _phase = InputActionPhase::Waiting;
        }
    }
}

// With a Hold of 0.4 s pressed at 10.0, an update at 10.3 does nothing and one at 10.5 performs;
// its release raises canceled either way. A Tap of 0.2 s is canceled by an update at 10.3 while
// held, and performs if released while still started.
void InputAction::RunInteraction(bool pressedNow, bool releasedNow, double time) {
    const InputInteraction& interaction = _settings.interaction;
    if (pressedNow) {
        _pressTime = time;
        if (!Raise(InputActionPhase::Started, time)) {
            return;
        }
        const bool performsOnPress = interaction.kind == InteractionKind::None ||
                                     (interaction.kind == InteractionKind::Press &&
                                      interaction.behavior != PressBehavior::ReleaseOnly);
        if (performsOnPress) {
            Raise(InputActionPhase::Performed, time);
        }
        return;
    }
    // A Hold leaves Started when it performs, so it cannot perform twice in one press.
    const bool waiting = _phase == InputActionPhase::Started;
    if (_pressed && waiting) {
        const double held = time - _pressTime;
        if (interaction.kind == InteractionKind::Hold && held >= interaction.duration) {
            Raise(InputActionPhase::Performed, time);
        } else if (interaction.kind == InteractionKind::Tap && held > interaction.duration) {
            if (Raise(InputActionPhase::Canceled, time)) {
                _phase = InputActionPhase::Waiting;
            }
        }
        return;
    }
    // Waiting here means a Tap already ran out, so its release raises nothing more.
    if (!releasedNow || _phase == InputActionPhase::Waiting) {
        return;
    }
    bool performsOnRelease = false;
    switch (interaction.kind) {
        case InteractionKind::Press:
            performsOnRelease = interaction.behavior != PressBehavior::PressOnly;
            break;
        case InteractionKind::Tap:
            performsOnRelease = waiting;
            break;
        case InteractionKind::None:
        case InteractionKind::Hold:
            break;
    }
    const InputActionPhase last =
        performsOnRelease ? InputActionPhase::Performed : InputActionPhase::Canceled;
    // Waiting is written only while enabled; otherwise it would overwrite the Disabled phase left
    // by a listener.
    if (Raise(last, time)) {
        _phase = InputActionPhase::Waiting;
    }
}

bool InputAction::Raise(InputActionPhase phase, double time) {
    // Written before the listeners run, so a Disable called from started or performed raises
    // canceled, while one called from canceled does not raise it again.
    _phase = phase;
    const CallbackContext context(*this, phase, time);
    switch (phase) {
        case InputActionPhase::Started:
            started.Invoke(context);
            break;
        case InputActionPhase::Performed:
            _performedThisFrame = true;
            performed.Invoke(context);
            break;
        case InputActionPhase::Canceled:
            canceled.Invoke(context);
            break;
        case InputActionPhase::Disabled:
        case InputActionPhase::Waiting:
            break;
    }
    return _enabled;
}

}  // namespace engine
