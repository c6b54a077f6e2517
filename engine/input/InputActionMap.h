#pragma once
// A named set of actions with their bindings, in the asset's order. Loading resolves every
// binding to its action and checks it: known action, known control path, composites followed by
// their parts, binding groups that a control scheme declares.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputAction.h"
#include "engine/input/InputBinding.h"
#include "engine/input/InputControlScheme.h"
#include "engine/resources/JsonReader.h"

namespace engine {

class InputActionMap {
public:
    // Fails with the JSON pointer of the bad field.
    [[nodiscard]] static std::unique_ptr<InputActionMap> FromJson(
        const JsonReader& reader, const std::vector<InputControlScheme>& schemes);

    InputActionMap(std::string name, std::string id);
    InputActionMap(const InputActionMap&) = delete;
    InputActionMap& operator=(const InputActionMap&) = delete;

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] const std::string& Id() const { return _id; }
    [[nodiscard]] const std::vector<InputAction*>& Actions() const { return _actionList; }
    [[nodiscard]] const std::vector<InputBinding>& Bindings() const { return _bindings; }
    // True while any of its actions is enabled.
    [[nodiscard]] bool Enabled() const;
    // By name or id; null when absent, or std::invalid_argument when asked to throw.
    [[nodiscard]] InputAction* FindAction(std::string_view nameOrId,
                                          bool throwIfNotFound = false) const;

    void Enable();
    void Disable();

private:
    friend class InputActionAsset;

    void ReadBinding(const JsonReader& reader, const std::vector<InputControlScheme>& schemes);
    void BeginFrame(const InputDeviceState& state, double time, const InputBindingFilter& filter);
    void Evaluate(const InputDeviceState& state, double time, const InputBindingFilter& filter);

    std::string _name;
    std::string _id;
    std::vector<std::unique_ptr<InputAction>> _actions;
    std::vector<InputAction*> _actionList;
    std::vector<InputBinding> _bindings;
};

}  // namespace engine
