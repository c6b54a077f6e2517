#pragma once
// A named action of a map, driven by its bindings at the start of each frame (while enabled).
// Buttons are pressed at an actuation of 0.5 or more; "this frame" flags hold from one frame's
// input update to the next. Phases follow the action's type and interaction:
//   Button: see InputInteraction.
//   Value without an interaction: started and performed when the value leaves zero, performed on
//   each change, canceled when it returns to zero.
//   PassThrough: performed on every change of value; no started or canceled (except on Disable).
// A button held when the action is enabled counts only once released and pressed again, unless
// the action checks the initial state. Disabling an action in progress raises canceled.

#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Event.h"
#include "engine/input/InputBinding.h"
#include "engine/input/InputBindingFilter.h"
#include "engine/input/InputControlPath.h"
#include "engine/input/InputDeviceState.h"
#include "engine/input/InputInteraction.h"
#include "engine/math/Vector.h"

namespace engine {

class InputActionMap;

enum class InputActionType { Value, Button, PassThrough };
enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };
enum class CompositePart { Up, Down, Left, Right };

class InputAction {
public:
    static constexpr float kPressPoint = 0.5f;

    // What a started / performed / canceled listener is told.
    class CallbackContext {
    public:
        CallbackContext(InputAction& action, InputActionPhase phase, double time)
            : _action(&action), _phase(phase), _time(time) {}

        [[nodiscard]] InputAction& Action() const { return *_action; }
        [[nodiscard]] InputActionPhase Phase() const { return _phase; }
        // Real seconds since start-up at the input update that raised it.
        [[nodiscard]] double Time() const { return _time; }
        [[nodiscard]] bool Started() const { return _phase == InputActionPhase::Started; }
        [[nodiscard]] bool Performed() const { return _phase == InputActionPhase::Performed; }
        [[nodiscard]] bool Canceled() const { return _phase == InputActionPhase::Canceled; }
        template <class T>
        [[nodiscard]] T ReadValue() const {
            return _action->ReadValue<T>();
        }
        [[nodiscard]] bool ReadValueAsButton() const { return _action->IsPressed(); }

    private:
        InputAction* _action;
        InputActionPhase _phase;
        double _time;
    };

    struct Settings {
        std::string name;
        std::string id;
        InputActionType type = InputActionType::Value;
        std::string expectedControlType;
        InputInteraction interaction;
        bool initialStateCheck = false;
    };

    InputAction(InputActionMap& map, Settings settings);
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    Event<const CallbackContext&> started;
    Event<const CallbackContext&> performed;
    Event<const CallbackContext&> canceled;

    [[nodiscard]] const std::string& Name() const { return _settings.name; }
    [[nodiscard]] const std::string& Id() const { return _settings.id; }
    [[nodiscard]] InputActionType Type() const { return _settings.type; }
    [[nodiscard]] const std::string& ExpectedControlType() const {
        return _settings.expectedControlType;
    }
    [[nodiscard]] const InputInteraction& Interaction() const { return _settings.interaction; }
    [[nodiscard]] bool InitialStateCheck() const { return _settings.initialStateCheck; }
    [[nodiscard]] InputActionMap& Map() const { return *_map; }
    [[nodiscard]] bool HasBindings() const { return !_controls.empty() || !_composites.empty(); }
    // True when the value has two axes (position, delta or a 2D composite).
    [[nodiscard]] bool IsVectorValued() const;
    [[nodiscard]] bool Enabled() const { return _enabled; }
    [[nodiscard]] InputActionPhase Phase() const { return _phase; }
    [[nodiscard]] bool IsPressed() const { return _pressed; }
    [[nodiscard]] bool WasPressedThisFrame() const { return _pressedThisFrame; }
    [[nodiscard]] bool WasReleasedThisFrame() const { return _releasedThisFrame; }
    [[nodiscard]] bool WasPerformedThisFrame() const { return _performedThisFrame; }
    // float or Vec2; reading the other kind than the action's throws std::logic_error.
    template <class T>
    [[nodiscard]] T ReadValue() const;

    void Enable();
    void Disable();

    // Set-up, by the map while it loads.
    void SetInteraction(InputInteraction interaction) { _settings.interaction = interaction; }
    void AddControl(InputBinding binding, InputControlPath path);
    void AddComposite(InputBinding binding);
    // Adds a part to the last composite.
    void AddCompositePart(CompositePart part, InputBinding binding, InputControlPath path);

private:
    friend class InputActionMap;

    struct Control {
        InputBinding binding;
        InputControlPath path;
    };
    struct Composite {
        InputBinding binding;
        std::vector<std::pair<CompositePart, Control>> parts;
    };

    [[nodiscard]] Vec2 ReadBindings(const InputDeviceState& state,
                                    const InputBindingFilter& filter) const;
    [[nodiscard]] Vec2 ReadComposite(const Composite& composite, const InputDeviceState& state,
                                     const InputBindingFilter& filter) const;
    [[nodiscard]] float ReadFloat() const;
    [[nodiscard]] Vec2 ReadVector() const;

    // Driven by the map: the frame's flags are cleared (and a newly enabled action settles) before
    // the frame's events, then Evaluate runs after each event and once at the end.
    void BeginFrame(const InputDeviceState& state, double time, const InputBindingFilter& filter);
    void Evaluate(const InputDeviceState& state, double time, const InputBindingFilter& filter);
    void RunValue(Vec2 previous, Vec2 value, double time);
    void RunInteraction(bool pressedNow, bool releasedNow, double time);
    // Moves to the phase and tells its listeners; false when a listener disabled the action.
    bool Raise(InputActionPhase phase, double time);

    InputActionMap* _map;
    Settings _settings;
    std::vector<Control> _controls;
    std::vector<Composite> _composites;

    bool _enabled = false;
    bool _justEnabled = false;
    bool _waitForRelease = false;
    InputActionPhase _phase = InputActionPhase::Disabled;
    Vec2 _value{};
    bool _pressed = false;
    double _pressTime = 0.0;
    double _lastUpdateTime = 0.0;
    bool _pressedThisFrame = false;
    bool _releasedThisFrame = false;
    bool _performedThisFrame = false;
};

template <class T>
T InputAction::ReadValue() const {
    static_assert(std::is_same_v<T, float> || std::is_same_v<T, Vec2>,
                  "an action's value reads as float or Vec2");
    if constexpr (std::is_same_v<T, Vec2>) {
        return ReadVector();
    } else {
        return ReadFloat();
    }
}

}  // namespace engine
