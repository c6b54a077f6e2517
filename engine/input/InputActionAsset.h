#pragma once
// An input-actions asset: action maps and control schemes read from JSON, plus an optional
// binding mask that keeps only the bindings it matches (e.g. one scheme's group) and an optional
// list of the devices whose bindings count. An input system updates it at the start of each
// frame; see InputSystem.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputAction.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputBinding.h"
#include "engine/input/InputBindingFilter.h"
#include "engine/input/InputControlScheme.h"
#include "engine/input/InputDeviceState.h"
#include "engine/resources/JsonReader.h"

namespace engine {

class InputActionAsset {
public:
    // {"name", "maps": [{"name", "actions": [...], "bindings": [...]}], "controlSchemes": [...]}.
    static InputActionAsset FromJson(const JsonReader& reader);

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] std::vector<InputActionMap*> ActionMaps() const;
    [[nodiscard]] const std::vector<InputControlScheme>& ControlSchemes() const {
        return _controlSchemes;
    }
    // -1 when no scheme has that name.
    [[nodiscard]] int FindControlSchemeIndex(std::string_view name) const;
    [[nodiscard]] const std::optional<InputBinding>& BindingMask() const { return _bindingMask; }
    // Device paths such as "<Keyboard>"; none means every device.
    [[nodiscard]] const std::optional<std::vector<std::string>>& Devices() const {
        return _devices;
    }
    // Every map's bindings, map after map.
    [[nodiscard]] std::vector<InputBinding> Bindings() const;
    // Every map's actions, map after map.
    [[nodiscard]] std::vector<InputAction*> Actions() const;
    [[nodiscard]] bool Contains(const InputAction& action) const;
    [[nodiscard]] bool Enabled() const;
    // By name or id; null when absent, or std::invalid_argument when asked to throw.
    [[nodiscard]] InputActionMap* FindActionMap(std::string_view nameOrId,
                                                bool throwIfNotFound = false) const;
    // "Map/Action", or an action name or id searched map by map.
    [[nodiscard]] InputAction* FindAction(std::string_view path,
                                          bool throwIfNotFound = false) const;
    // The index in Bindings() of the first binding the mask matches, and its action; -1 (and
    // null) when none does.
    [[nodiscard]] int FindBinding(const InputBinding& mask, InputAction*& action) const;

    void Enable();
    void Disable();
    void SetBindingMask(std::optional<InputBinding> mask) { _bindingMask = std::move(mask); }
    // Throws std::invalid_argument naming a path that is no known device.
    void SetDevices(std::optional<std::vector<std::string>> devices);

private:
    friend class InputSystem;

    [[nodiscard]] InputBindingFilter Filter() const { return {_bindingMask, _devices}; }
    void BeginFrame(const InputDeviceState& state, double time);
    void Evaluate(const InputDeviceState& state, double time);

    std::string _name;
    std::vector<std::unique_ptr<InputActionMap>> _maps;
    std::vector<InputControlScheme> _controlSchemes;
    std::optional<InputBinding> _bindingMask;
    std::optional<std::vector<std::string>> _devices;
};

}  // namespace engine
