/*
 * Builds the asset from JSON and spreads lookups, enabling and frame updates over the maps it
 * owns. Control schemes are read before maps, because the maps check their binding groups against
 * them. In a frame BeginFrame comes first and Evaluate follows, both passing on a filter made of
 * the current binding mask and device list. The pointers that lookups return refer to objects held
 * by the asset's maps and must not outlive them.
 */
#include "engine/input/InputActionAsset.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

InputActionAsset InputActionAsset::FromJson(const JsonReader& reader) {
    InputActionAsset asset;
    asset._name = reader.Required<std::string>("name");
    if (reader.Has("controlSchemes")) {
        for (const JsonReader& entry : reader.Array("controlSchemes")) {
            InputControlScheme scheme = entry.As<InputControlScheme>();
            // The index is -1 for a new name, so 0 or more means an earlier scheme has it.
            if (asset.FindControlSchemeIndex(scheme.name) >= 0) {
                entry.Child("name").Fail("the control scheme \"" + scheme.name +
                                         "\" is declared twice");
            }
            asset._controlSchemes.push_back(std::move(scheme));
        }
    }
    for (const JsonReader& entry : reader.Array("maps")) {
        std::unique_ptr<InputActionMap> map =
            InputActionMap::FromJson(entry, asset._controlSchemes);
        // The lookup also compares ids, so a name equal to an earlier map's id is refused too.
        if (asset.FindActionMap(map->Name()) != nullptr) {
            entry.Child("name").Fail("the action map \"" + map->Name() + "\" is declared twice");
        }
        asset._maps.push_back(std::move(map));
    }
    return asset;
}

std::vector<InputActionMap*> InputActionAsset::ActionMaps() const {
    std::vector<InputActionMap*> maps;
    maps.reserve(_maps.size());
    for (const auto& map : _maps) {
        maps.push_back(map.get());
    }
    return maps;
}

int InputActionAsset::FindControlSchemeIndex(std::string_view name) const {
    const auto found = std::ranges::find(_controlSchemes, name, &InputControlScheme::name);
    return found == _controlSchemes.end() ? -1 : static_cast<int>(found - _controlSchemes.begin());
}

std::vector<InputBinding> InputActionAsset::Bindings() const {
    std::vector<InputBinding> bindings;
    for (const auto& map : _maps) {
        bindings.insert(bindings.end(), map->Bindings().begin(), map->Bindings().end());
    }
    return bindings;
}

std::vector<InputAction*> InputActionAsset::Actions() const {
    std::vector<InputAction*> actions;
    for (const auto& map : _maps) {
        actions.insert(actions.end(), map->Actions().begin(), map->Actions().end());
    }
    return actions;
}

bool InputActionAsset::Contains(const InputAction& action) const {
    // Compares map addresses, so an action of the same name from another asset is not contained.
    return std::ranges::any_of(_maps,
                               [&action](const auto& map) { return &action.Map() == map.get(); });
}

bool InputActionAsset::Enabled() const {
    return std::ranges::any_of(_maps, [](const auto& map) { return map->Enabled(); });
}

InputActionMap* InputActionAsset::FindActionMap(std::string_view nameOrId,
                                                bool throwIfNotFound) const {
    for (const auto& map : _maps) {
        // The empty check keeps an empty query from matching a map that has no id.
        if (map->Name() == nameOrId || (!map->Id().empty() && map->Id() == nameOrId)) {
            return map.get();
        }
    }
    if (throwIfNotFound) {
        throw std::invalid_argument("Cannot find action map '" + std::string(nameOrId) + "' in '" +
                                    _name + "'");
    }
    return nullptr;
}

InputAction* InputActionAsset::FindAction(std::string_view path, bool throwIfNotFound) const {
    InputAction* found = nullptr;
    // "Player/Move" splits at the first slash into map "Player" and action "Move". The map lookup
    // does not throw, so a missing map ends in the same error as a missing action, with the whole
    // path in it.
    if (const std::size_t slash = path.find('/'); slash != std::string_view::npos) {
        if (const InputActionMap* map = FindActionMap(path.substr(0, slash))) {
            found = map->FindAction(path.substr(slash + 1));
        }
    } else {
        // Without a slash, the earliest map with a match wins.
        for (const auto& map : _maps) {
            if ((found = map->FindAction(path)) != nullptr) {
                break;
            }
        }
    }
    if (found == nullptr && throwIfNotFound) {
        throw std::invalid_argument("Cannot find action '" + std::string(path) + "' in '" + _name +
                                    "'");
    }
    return found;
}

int InputActionAsset::FindBinding(const InputBinding& mask, InputAction*& action) const {
    // The count runs on across maps, in the order of Bindings(): if the first map has 3 bindings,
    // the second binding of the second map has index 4.
    int index = 0;
    for (const auto& map : _maps) {
        for (const InputBinding& binding : map->Bindings()) {
            if (binding.Matches(mask)) {
                action = map->FindAction(binding.action);
                return index;
            }
            ++index;
        }
    }
    action = nullptr;
    return -1;
}

void InputActionAsset::Enable() {
    for (const auto& map : _maps) {
        map->Enable();
    }
}

void InputActionAsset::SetDevices(std::optional<std::vector<std::string>> devices) {
    // All paths are checked before the assignment, so a throw leaves the old list in force.
    if (devices) {
        for (const std::string& device : *devices) {
            if (!IsKnownDevice(device)) {
                throw std::invalid_argument("input asset '" + _name + "': unknown device \"" +
                                            device + "\"");
            }
        }
    }
    _devices = std::move(devices);
}

void InputActionAsset::Disable() {
    for (const auto& map : _maps) {
        map->Disable();
    }
}

void InputActionAsset::BeginFrame(const InputDeviceState& state, double time) {
    for (const auto& map : _maps) {
        map->BeginFrame(state, time, Filter());
    }
}

void InputActionAsset::Evaluate(const InputDeviceState& state, double time) {
    for (const auto& map : _maps) {
        // The filter is made anew for each map, so a mask changed by a listener in one map already
        // applies to the next.
        map->Evaluate(state, time, Filter());
    }
}

}  // namespace engine
