/*
 * Loads one action map from JSON and forwards enabling and frame updates to its actions. Actions
 * are created before bindings, because ReadBinding resolves each binding to an action, checks it
 * against what that action already has, attaches it there and adds a row to the map's own list.
 * Row order matters: a composite part is accepted or refused by the row before it. Problems in the
 * JSON are reported through the reader of the entry concerned.
 */
#include "engine/input/InputActionMap.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace engine {

namespace {

constexpr std::array<EnumName<InputActionType>, 3> kActionTypes{{
    {"Button", InputActionType::Button},
    {"Value", InputActionType::Value},
    {"PassThrough", InputActionType::PassThrough},
}};

constexpr std::array<EnumName<CompositePart>, 4> kVectorParts{{
    {"up", CompositePart::Up},
    {"down", CompositePart::Down},
    {"left", CompositePart::Left},
    {"right", CompositePart::Right},
}};

// The empty string is allowed because it is the value used when the key is absent.
constexpr std::array<std::string_view, 4> kControlTypes{"", "Button", "Axis", "Vector2"};
constexpr std::string_view kVectorComposite = "2DVector";

InputAction::Settings ReadActionSettings(const JsonReader& reader) {
    InputAction::Settings settings;
    settings.name = reader.Required<std::string>("name");
    if (settings.name.empty()) {
        reader.Child("name").Fail("an action needs a name");
    }
    settings.id = reader.Optional<std::string>("id", "");
    settings.type = reader.RequiredEnum("type", kActionTypes);
    settings.expectedControlType = reader.Optional<std::string>("expectedControlType", "");
    if (std::ranges::find(kControlTypes, settings.expectedControlType) == kControlTypes.end()) {
        reader.Child("expectedControlType")
            .Fail("expected \"Button\", \"Axis\", \"Vector2\" or \"\", found \"" +
                  settings.expectedControlType + "\"");
    }
    if (reader.Has("interactions")) {
        settings.interaction = InputInteraction::Parse(reader.Child("interactions"));
    }
    // The default depends on the type read above: true for Value, false for Button and
    // PassThrough. A Value action thus picks up an input held at enabling, while a Button waits
    // for its release.
    settings.initialStateCheck =
        reader.Optional<bool>("initialStateCheck", settings.type == InputActionType::Value);
    return settings;
}

}  // namespace

std::unique_ptr<InputActionMap> InputActionMap::FromJson(
    const JsonReader& reader, const std::vector<InputControlScheme>& schemes) {
    // Each action stores the address of its map, so the map lives on the heap and stays put when
    // the owning pointer is handed on.
    auto map = std::make_unique<InputActionMap>(reader.Required<std::string>("name"),
                                                reader.Optional<std::string>("id", ""));
    if (map->_name.empty()) {
        reader.Child("name").Fail("an action map needs a name");
    }
    for (const JsonReader& entry : reader.Array("actions")) {
        InputAction::Settings settings = ReadActionSettings(entry);
        if (map->FindAction(settings.name) != nullptr) {
            entry.Child("name").Fail("the action \"" + settings.name + "\" is declared twice");
        }
        map->_actions.push_back(std::make_unique<InputAction>(*map, std::move(settings)));
        // These raw pointers stay good while _actions grows, since each action has its own
        // allocation.
        map->_actionList.push_back(map->_actions.back().get());
    }
    if (!reader.Has("bindings")) {
        return map;
    }
    // Every binding read adds one row, so rows and entries share their indexes.
    const std::vector<JsonReader> entries = reader.Array("bindings");
    // True when the composite's row is not followed by a part, either because the next row is
    // something else or because there is none.
    const auto partless = [&map](std::size_t composite, std::size_t next) {
        return map->_bindings[composite].isComposite &&
               (next == map->_bindings.size() || !map->_bindings[next].isPartOfComposite);
    };
    for (std::size_t i = 0; i < entries.size(); ++i) {
        map->ReadBinding(entries[i], schemes);
        // Checked one step late, once the following row exists: for the rows composite, up, down,
        // the step at 1 looks at row 0 and finds a part after it.
        if (i > 0 && partless(i - 1, i)) {
            entries[i - 1].Fail("a composite needs its parts right after it");
        }
    }
    // A composite in the last entry has no later step to check it.
    if (!entries.empty() && partless(entries.size() - 1, entries.size())) {
        entries.back().Fail("a composite needs its parts right after it");
    }
    return map;
}

InputActionMap::InputActionMap(std::string name, std::string id)
    : _name(std::move(name)), _id(std::move(id)) {}

bool InputActionMap::Enabled() const {
    // One enabled action is enough, as actions can also be enabled singly.
    return std::ranges::any_of(_actionList, &InputAction::Enabled);
}

InputAction* InputActionMap::FindAction(std::string_view nameOrId, bool throwIfNotFound) const {
    for (InputAction* action : _actionList) {
        if (action->Name() == nameOrId || (!action->Id().empty() && action->Id() == nameOrId)) {
            return action;
        }
    }
    if (throwIfNotFound) {
        throw std::invalid_argument("Cannot find action '" + std::string(nameOrId) + "' in map '" +
                                    _name + "'");
    }
    return nullptr;
}

void InputActionMap::Enable() {
    for (InputAction* action : _actionList) {
        action->Enable();
    }
}

void InputActionMap::Disable() {
    for (InputAction* action : _actionList) {
        action->Disable();
    }
}

void InputActionMap::ReadBinding(const JsonReader& reader,
                                 const std::vector<InputControlScheme>& schemes) {
    InputBinding binding = InputBinding::FromJson(reader);
    InputAction* action = FindAction(binding.action);
    if (action == nullptr) {
        reader.Child("action").Fail("unknown action \"" + binding.action + "\" in map \"" + _name +
                                    "\"");
    }
    for (const std::string& group : binding.GroupList()) {
        // A group is matched against each scheme's bindingGroup, not against the scheme's name.
        const bool declared = std::ranges::any_of(
            schemes, [&group](const auto& scheme) { return scheme.bindingGroup == group; });
        if (!declared) {
            reader.Child("groups").Fail("unknown binding group \"" + group + "\"");
        }
    }
    if (!binding.interactions.empty()) {
        const InputInteraction interaction = InputInteraction::Parse(reader.Child("interactions"));
        // A binding's interaction drives an action that has none of its own.
        if (action->Interaction().kind == InteractionKind::None) {
            // The first binding that brings an interaction decides for the whole action, and later
            // ones do not replace it.
            action->SetInteraction(interaction);
        }
    }

    if (binding.isComposite) {
        if (binding.path != kVectorComposite) {
            reader.Child("path").Fail("unknown composite \"" + binding.path +
                                      "\" (expected \"2DVector\")");
        }
        // HasBindings comes first because an unbound action answers IsVectorValued from its
        // expected control type, which would refuse the first composite of an action expecting
        // "Button" or nothing.
        if (action->HasBindings() && !action->IsVectorValued()) {
            reader.Child("path").Fail("action \"" + action->Name() +
                                      "\" mixes button and Vector2 bindings");
        }
        action->AddComposite(binding);
        _bindings.push_back(std::move(binding));
        return;
    }

    const std::optional<InputControlPath> path = InputControlPath::Parse(binding.path);
    if (!path) {
        reader.Child("path").Fail("unknown control path \"" + binding.path + "\"");
    }
    if (binding.isPartOfComposite) {
        // Parts go to the action's last composite, so the rows must lead back to it without a gap.
        // Both rows must also spell the action alike: one by name and one by id do not match.
        const bool follows = !_bindings.empty() && _bindings.back().action == binding.action &&
                             (_bindings.back().isComposite || _bindings.back().isPartOfComposite);
        if (!follows) {
            reader.Child("isPartOfComposite")
                .Fail("a composite part must follow its composite of the same action");
        }
        const CompositePart part = reader.Child("name").AsEnum(kVectorParts);
        // ReadComposite uses only the x value of a part, so a two-axis control would lose its y.
        if (path->IsVector()) {
            reader.Child("path").Fail("a 2DVector part needs a button or key control");
        }
        action->AddCompositePart(part, binding, *path);
    } else {
        // Earlier bindings fix whether the action has one axis or two: a two-axis path after a key
        // path fails here, while one beside a 2DVector composite is accepted.
        if (action->HasBindings() && action->IsVectorValued() != path->IsVector()) {
            reader.Child("path").Fail("action \"" + action->Name() +
                                      "\" mixes button and Vector2 bindings");
        }
        action->AddControl(binding, *path);
    }
    _bindings.push_back(std::move(binding));
}

void InputActionMap::BeginFrame(const InputDeviceState& state, double time,
                                const InputBindingFilter& filter) {
    // Disabled actions are visited too, which clears their flags from the frame before.
    for (InputAction* action : _actionList) {
        action->BeginFrame(state, time, filter);
    }
}

void InputActionMap::Evaluate(const InputDeviceState& state, double time,
                              const InputBindingFilter& filter) {
    for (InputAction* action : _actionList) {
        action->Evaluate(state, time, filter);
    }
}

}  // namespace engine
